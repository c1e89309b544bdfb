// The add-on's own two forms: colour files (.pal) and the palette tool's plain text (.txt),
// one stored line per plain line. Both are read as the add-on reads them: a line beginning
// with an ASCII letter or digit is a colour (name, TAB, R G B read by sscanf), any other a
// text line whose first character is a marker; written through the name rules.
#include <cstdio>
#include <stdexcept>

#include "tools/palette/LineCodec.h"
#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/NameRules.h"
#include "tools/palette/convert/TextValues.h"
#include "tools/palette/convert/Unicode.h"
#include "tools/palette/formats/Formats.h"

namespace palette {

namespace {

bool IsAsciiAlnum(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

SourcePalette ReadLines(const std::vector<std::string>& lines) {
  SourcePalette palette;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string line = lines[i].substr(0, lines[i].find('\0'));
    const Where where = AtLine(static_cast<int>(i + 1));
    if (line.empty()) continue;
    if (!IsAsciiAlnum(static_cast<unsigned char>(line[0]))) {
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
    palette.colours.push_back({line.substr(0, tab), Rgb255(rgb[0], rgb[1], rgb[2]), where});
  }
  return palette;
}

}  // namespace

SourcePalette ReadPlainText(const std::string& bytes) { return ReadLines(SplitPlainText(WithoutBom(bytes))); }

SourcePalette ReadColourFile(const std::string& bytes) {
  std::vector<std::string> lines;
  std::vector<LineProblem> problems;
  if (!DecodePalette(bytes, &lines, &problems)) throw FormatError(AtLine(problems[0].line), problems[0].message);
  return ReadLines(lines);
}

std::string WritePlainText(const RgbPalette& palette, std::vector<Warning>* warnings) {
  return JoinPlainText(AddonLines(palette, warnings));
}

std::string WriteColourFile(const RgbPalette& palette, std::vector<Warning>* warnings) {
  std::string bytes;
  std::vector<LineProblem> problems;
  if (!EncodePalette(AddonLines(palette, warnings), &bytes, &problems))
    throw std::logic_error("the name rules let through a line that cannot be stored: " + problems[0].message);
  return bytes;
}

}  // namespace palette
