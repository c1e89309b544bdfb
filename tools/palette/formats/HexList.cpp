// Lists of hex colours (.hex), as palette sites offer them: one "rrggbb" or "#rrggbb" a line,
// nothing else. The colours have no names.
#include "tools/palette/LineCodec.h"
#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/TextLines.h"
#include "tools/palette/convert/TextValues.h"
#include "tools/palette/formats/Formats.h"

namespace palette {

namespace {

// The colours of the list, or the first line that is not one.
struct Listing {
  SourcePalette palette;
  int badLine = 0;
  std::string bad;
};

Listing List(const std::vector<std::string>& lines) {
  Listing listing;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string line = AfterBlank(TrimmedRight(lines[i]));
    if (line.empty()) continue;
    int rgb[3];
    if (!ParseHexRgb(line, rgb)) {
      listing.badLine = static_cast<int>(i + 1);
      listing.bad = line;
      return listing;
    }
    listing.palette.colours.push_back({"", Rgb255(rgb[0], rgb[1], rgb[2]), AtLine(static_cast<int>(i + 1)), ""});
  }
  return listing;
}

}  // namespace

bool IsHexList(const std::string& bytes) {
  // The lines within the first 64 KiB tell; the reader looks at the rest.
  constexpr size_t kSniffed = 64u << 10;
  const Listing listing =
      List(SplitPlainText(WithoutBom(bytes.size() <= kSniffed ? bytes : bytes.substr(0, bytes.rfind('\n', kSniffed) + 1))));
  return listing.badLine == 0 && !listing.palette.colours.empty();
}

SourcePalette ReadHexList(const std::string& bytes, TextEncoding encoding) {
  std::vector<Warning> warnings;
  Listing listing = List(DecodedLines(bytes, encoding, &warnings));
  if (listing.badLine != 0)
    throw FormatError(AtLine(listing.badLine), "\"" + listing.bad + "\" is not a colour rrggbb or #rrggbb");
  listing.palette.warnings = std::move(warnings);
  return std::move(listing.palette);
}

}  // namespace palette
