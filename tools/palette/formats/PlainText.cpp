// The palette tool's plain text (.txt), one stored line per plain line, read as the add-on
// reads a colour file: a line beginning with an ASCII letter or digit is a colour (name, TAB,
// R G B read by sscanf), any other a text line whose first character is a marker. Written
// through the name rules.
#include <cstdio>

#include "addon/import/ColorFileReader.h"
#include "standin/base/Cp1251.h"
#include "tools/palette/LineCodec.h"
#include "tools/palette/Warnings.h"
#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/NameRules.h"
#include "tools/palette/convert/TextValues.h"
#include "tools/palette/convert/Unicode.h"
#include "tools/palette/formats/Formats.h"

namespace palette {

SourcePalette ReadAddonLines(const std::vector<std::string>& lines) {
  SourcePalette palette;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string line = lines[i].substr(0, lines[i].find('\0'));
    const Where where = AtLine(static_cast<int>(i + 1));
    if (line.empty()) continue;
    if (!StartsColourLine(line[0])) {
      // The warning `encode` gives for the same line.
      std::string cp1251;
      const std::string readAsText = standin::Utf8ToCp1251(line, &cp1251) ? ColourLineReadAsText(cp1251) : "";
      if (!readAsText.empty()) palette.warnings.push_back({where, readAsText});
      const std::vector<uint32_t> points = DecodeUtf8(line);
      std::string text;
      for (size_t k = 1; k < points.size(); ++k) AppendUtf8(points[k], &text);
      palette.comments.push_back(text);
      continue;
    }
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) throw FormatError(where, "colour line without a TAB");
    int rgb[3];
    if (std::sscanf(line.c_str() + tab + 1, "%d\t%d\t%d", &rgb[0], &rgb[1], &rgb[2]) != 3)
      throw FormatError(where, "colour line without three numbers after its TAB");
    palette.colours.push_back({line.substr(0, tab), Rgb255(rgb[0], rgb[1], rgb[2]), where, ""});
  }
  return palette;
}

SourcePalette ReadPlainText(const std::string& bytes, TextEncoding encoding) {
  std::vector<Warning> decoding;
  SourcePalette palette = ReadAddonLines(SplitPlainText(DecodeText(bytes, encoding, &decoding)));
  palette.warnings.insert(palette.warnings.begin(), decoding.begin(), decoding.end());
  return palette;
}

std::string WritePlainText(const RgbPalette& palette, std::vector<Warning>* warnings) {
  return JoinPlainText(AddonLines(palette, warnings));
}

}  // namespace palette
