// Fuzz target of the content sniffing: the first byte picks the file's extension (the n-th
// format's, or none from the number of formats up), the rest is its content, UTF-16 decoded
// first as convert decodes it. Recognising it never crashes or hangs; a file
// refused names what it looks like; and a file given a reader reads or gives a FormatError,
// then converts as the reader targets require.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/ReaderRun.h"
#include "fuzz/StorablePalette.h"
#include "tools/palette/convert/FormatError.h"
#include "tools/palette/formats/Formats.h"
#include "tools/palette/formats/Sniffing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::vector<palette::PaletteFormat>& formats = palette::PaletteFormats();
  const size_t pick = data[0];
  const std::string path = std::string("palette") + (pick < formats.size() ? formats[pick].extension : ".data");
  std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  palette::TextEncoding encoding = palette::TextEncoding::Automatic;
  try {
    palette::DecodeUtf16Input(palette::FormatOfPath(path), &bytes, &encoding);
  } catch (const palette::FormatError&) {
    return 0;
  }
  const palette::Recognition recognised = palette::RecogniseInput(path, bytes);
  if (recognised.format == nullptr) {
    fuzzhost::Require(recognised.message.empty() || recognised.message.find("it looks like ") != std::string::npos,
                      "a refusal that does not say what the file looks like");
    return 0;
  }
  fuzzhost::Require(recognised.message.empty() || recognised.message.find("read as ") != std::string::npos,
                    "a warning that does not say how the file is read");
  palette::SourcePalette read;
  try {
    read = recognised.format->read(bytes, encoding);
  } catch (const palette::FormatError&) {
    return 0;
  }
  fuzzhost::RequireStorable(std::move(read));
  return 0;
}
