// The palette tool's plain text (.txt), one stored line per plain line, read as the add-on
// reads a colour file: a line beginning with an ASCII letter or digit is a colour (name, TAB,
// R G B read by sscanf), any other a text line whose first character is a marker. Written
// through the name rules.
#include <algorithm>
#include <cstdio>

#include "addon/import/ColorFileReader.h"
#include "common/Cp1251.h"
#include "tools/palette/LineCodec.h"
#include "tools/palette/Warnings.h"
#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/NameRules.h"
#include "tools/palette/convert/TextValues.h"
#include "tools/palette/convert/Unicode.h"
#include "tools/palette/formats/Formats.h"

namespace palette {

namespace {
// The three numbers after a colour line's TAB, as the add-on's sscanf reads them.
bool ColourNumbers(const char* afterTab, int rgb[3]) {
  return std::sscanf(afterTab, "%d\t%d\t%d", &rgb[0], &rgb[1], &rgb[2]) == 3;
}
}  // namespace

void ReadAddonLine(int number, std::string_view read, SourcePalette* palette) {
  const std::string line(read.substr(0, read.find('\0')));
  const Where where = AtLine(number);
  if (line.empty()) return;
  if (!StartsColourLine(line[0])) {
    // The warning `encode` gives for the same line.
    std::string cp1251;
    const std::string readAsText = standin::Utf8ToCp1251(line, &cp1251) ? ColourLineReadAsText(cp1251) : "";
    if (!readAsText.empty()) palette->warnings.push_back({where, readAsText});
    const std::vector<uint32_t> points = DecodeUtf8(line);
    std::string text;
    for (size_t k = 1; k < points.size(); ++k) AppendUtf8(points[k], &text);
    palette->comments.push_back(text);
    return;
  }
  const size_t tab = line.find('\t');
  if (tab == std::string::npos) throw FormatError(where, "colour line without a TAB");
  int rgb[3];
  if (!ColourNumbers(line.c_str() + tab + 1, rgb))
    throw FormatError(where, "colour line without three numbers after its TAB");
  palette->colours.AddRgb255(std::string_view(line).substr(0, tab), rgb[0], rgb[1], rgb[2], where, {});
}

SourcePalette ReadPlainText(const std::string& bytes, TextEncoding encoding) {
  std::vector<Warning> decoding;
  std::string owned;
  const std::string_view text = DecodeText(bytes, encoding, &decoding, &owned);
  SourcePalette palette;
  palette.warnings = std::move(decoding);
  ForEachPlainLine(text, [&palette](int number, std::string_view line) { ReadAddonLine(number, line, &palette); });
  return palette;
}

bool IsPlainText(const std::string& bytes) {
  // The first line that the add-on takes for a colour decides: a palette of this kind has it
  // whole; a table or another tool's list read this way breaks it.
  const std::string text = WithoutBom(bytes);
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    line = line.substr(0, line.find('\0'));
    start = end + 1;
    if (line.empty() || !StartsColourLine(line[0])) continue;
    const size_t tab = line.find('\t');
    int rgb[3];
    return tab != std::string::npos && ColourNumbers(line.c_str() + tab + 1, rgb);
  }
  return false;
}

void WritePlainText(const RgbPalette& palette, std::vector<Warning>* warnings, std::ostream& out) {
  AddonLines(palette, warnings, [&out](const std::string& line) { out << line << '\n'; });
}

}  // namespace palette
