// JASC palettes (.pal), which Paint Shop Pro, Aseprite and many pixel-art tools write:
// "JASC-PAL", the version "0100", a count, then that many "R G B" lines (a few writers add an
// alpha number, which is not kept). The colours have no names.
#include "tools/palette/LineCodec.h"
#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/TextLines.h"
#include "tools/palette/convert/TextValues.h"
#include "tools/palette/formats/Formats.h"

namespace palette {

namespace {
constexpr const char* kSignature = "JASC-PAL";
constexpr const char* kVersion = "0100";
constexpr int kVersionLine = 2, kCountLine = 3;
}  // namespace

bool IsJasc(const std::string& bytes) { return FirstLine(bytes) == kSignature; }

SourcePalette ReadJasc(const std::string& bytes, TextEncoding encoding) {
  SourcePalette palette;
  const std::vector<std::string> lines = SignedLines(bytes, encoding, kSignature, "JASC palette", &palette.warnings);
  if (lines.size() < kCountLine) throw FormatError(AtLine(static_cast<int>(lines.size()) + 1), "truncated: no version and count lines");
  const std::string version = TrimmedRight(lines[kVersionLine - 1]);
  if (version != kVersion) throw FormatError(AtLine(kVersionLine), "version \"" + version + "\" is not 0100");
  size_t count = 0;
  if (!ParseCount(lines[kCountLine - 1], &count))
    throw FormatError(AtLine(kCountLine), "the colour count \"" + TrimmedRight(lines[kCountLine - 1]) + "\" is not a whole number");
  for (size_t i = kCountLine; i < lines.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    const std::string line = TrimmedRight(lines[i]);
    if (line.empty()) continue;
    ChannelLine channels;
    double alpha;
    if (!ParseChannelLine(line, &channels) || (!channels.rest.empty() && !ParseNumber(channels.rest, &alpha)))
      throw FormatError(AtLine(number), "colour line is not three numbers R G B: \"" + line + "\"");
    palette.colours.push_back({"", Rgb255(channels.rgb[0], channels.rgb[1], channels.rgb[2]), AtLine(number), ""});
  }
  RequireCount(kCountLine, count, palette.colours.size());
  return palette;
}

}  // namespace palette
