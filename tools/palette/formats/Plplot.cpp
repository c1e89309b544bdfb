// PLplot's colour maps (.pal), as Debian's libplplot-data ships them. A cmap0 file is a
// palette: a count, then that many "#rrggbb" lines, each optionally followed by an alpha in
// 0..1 (not kept). A cmap1 file ("v2 rgb", "v2 hls", or "#rrggbb position reverse" lines) holds
// the control points of a continuous colour scale, not colours to pick: it is refused, saying so.
#include "tools/palette/LineCodec.h"
#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/TextLines.h"
#include "tools/palette/convert/TextValues.h"
#include "tools/palette/formats/Formats.h"

namespace palette {

namespace {

constexpr int kCountLine = 1;
const char* const kCmap1Headers[] = {"v2 rgb", "v2 hls"};

[[noreturn]] void RefuseCmap1(int line) {
  throw FormatError(AtLine(line), "a PLplot cmap1 colour map: the control points of a continuous colour scale, not a "
                                  "palette of colours (the cmap0 files are palettes)");
}

bool IsCmap1Header(const std::string& line) {
  for (const char* header : kCmap1Headers)
    if (TrimmedRight(line) == header) return true;
  return false;
}

}  // namespace

bool IsPlplot(const std::string& bytes) {
  const std::vector<std::string> lines = SplitPlainText(WithoutBom(bytes.substr(0, 64)));
  size_t count;
  if (lines.empty()) return false;
  if (IsCmap1Header(lines[0])) return true;
  int rgb[3];
  return lines.size() >= 2 && ParseCount(lines[0], &count) && lines[1].compare(0, 1, "#") == 0 &&
         ParseHexRgb(lines[1].substr(0, 7), rgb);
}

SourcePalette ReadPlplot(const std::string& bytes, TextEncoding encoding) {
  SourcePalette palette;
  const std::vector<std::string> lines = DecodedLines(bytes, encoding, &palette.warnings);
  if (!lines.empty() && IsCmap1Header(lines[0])) RefuseCmap1(kCountLine);
  size_t count = 0;
  if (lines.empty() || !ParseCount(lines[0], &count))
    throw FormatError(AtLine(kCountLine), "not a PLplot colour map: the first line is not a count of colours");
  for (size_t i = kCountLine; i < lines.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    const std::vector<std::string> fields = SplitBlank(TrimmedRight(lines[i]));
    if (fields.empty()) continue;
    if (fields.size() == 3) RefuseCmap1(number);
    int rgb[3];
    double alpha = 1;
    if (fields[0][0] != '#' || !ParseHexRgb(fields[0], rgb)) throw FormatError(AtLine(number), "\"" + fields[0] + "\" is not a colour #rrggbb");
    if (fields.size() > 3 || (fields.size() == 2 && (!ParseNumber(fields[1], &alpha) || alpha < 0 || alpha > 1)))
      throw FormatError(AtLine(number), "a cmap0 colour line is \"#rrggbb\" and an alpha in 0..1 at most");
    palette.colours.push_back({"", Rgb255(rgb[0], rgb[1], rgb[2]), AtLine(number), ""});
  }
  RequireCount(kCountLine, count, palette.colours.size());
  return palette;
}

}  // namespace palette
