// The add-on's colour files (.pal): known by the add-on's own reading of them, decoded into the
// plain lines and read as plain text is; written through the name rules, which leave no line
// that cannot be stored.
#include <stdexcept>

#include "addon/import/ColorFileReader.h"
#include "tools/palette/LineCodec.h"
#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/NameRules.h"
#include "tools/palette/formats/Formats.h"
#include "tools/readerrun/ReaderRun.h"

namespace palette {

bool IsColourFile(const std::string& bytes) {
  // Any bytes are a colour file of some sort to the add-on; one whose first lines it reads
  // with a colour among them was made as one. The lines up to a break within the first
  // 64 KiB read as they do in the whole file.
  constexpr size_t kSniffed = 64u << 10;
  size_t end = bytes.size();
  if (end > kSniffed) {
    const size_t cr = bytes.rfind('\r', kSniffed);
    end = cr == std::string::npos ? kSniffed : cr + 1;
  }
  const readerrun::ReaderOutcome outcome = readerrun::RunReader(bytes.substr(0, end));
  return outcome.result == ParseOk && !outcome.colours.empty();
}

SourcePalette ReadColourFile(const std::string& bytes, TextEncoding) {
  // Every line is checked before any is read, so that the first line that does not decode
  // is the one told, as for `decode`; the lines are decoded again one at a time to be read.
  std::string utf8, problem;
  ForEachStoredLine(bytes, [&](int number, std::string_view stored) {
    if (!DecodeLine(stored, &utf8, &problem)) throw FormatError(AtLine(number), problem);
  });
  SourcePalette palette;
  ForEachStoredLine(bytes, [&](int number, std::string_view stored) {
    DecodeLine(stored, &utf8, &problem);
    ReadAddonLine(number, utf8, &palette);
  });
  return palette;
}

void WriteColourFile(const RgbPalette& palette, std::vector<Warning>* warnings, std::ostream& out) {
  constexpr size_t kWritten = 64 << 10;  // written out in pieces of about this size
  PaletteEncoder encoder;
  std::string problem;
  AddonLinesInCp1251(palette, warnings, [&](const std::string& line) {
    if (!encoder.AddCp1251(line, &problem))
      throw std::logic_error("the name rules let through a line that cannot be stored: " + problem);
    std::string& bytes = encoder.bytes();
    if (bytes.size() < kWritten) return;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.clear();
  });
  out.write(encoder.bytes().data(), static_cast<std::streamsize>(encoder.bytes().size()));
}

}  // namespace palette
