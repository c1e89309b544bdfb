// KDE palettes (.colors), as KDE's colour dialogs keep them: "KDE RGB Palette", then "#"
// comments and "R G B name" lines, read as the lines of a GIMP palette are.
#include "tools/palette/LineCodec.h"
#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/TextLines.h"
#include "tools/palette/convert/TextValues.h"
#include "tools/palette/formats/Formats.h"

namespace palette {

namespace {
constexpr const char* kSignature = "KDE RGB Palette";
}  // namespace

bool IsKde(const std::string& bytes) { return FirstLine(bytes) == kSignature; }

SourcePalette ReadKde(const std::string& bytes, TextEncoding encoding) {
  SourcePalette palette;
  ForEachSignedLine(bytes, encoding, kSignature, "KDE palette", &palette.warnings,
                    [&palette](int number, std::string_view line) { ReadChannelLine(number, line, &palette); });
  return palette;
}

}  // namespace palette
