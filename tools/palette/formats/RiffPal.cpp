// Microsoft RIFF palettes (.pal), as Windows and some graphics programs write them: a RIFF
// file of form "PAL " whose "data" chunk holds the version 0x0300, a count and that many
// entries of red, green, blue and a flags byte (not kept). Numbers little-endian; chunks are
// padded to an even length. Other chunks are skipped. The colours have no names.
#include "tools/palette/convert/ByteCursor.h"
#include "tools/palette/formats/Formats.h"

namespace palette {

namespace {

const std::string kRiff = "RIFF", kForm = "PAL ", kData = "data";
constexpr size_t kIdSize = 4;
constexpr size_t kFileHeaderSize = kIdSize + 4 + kIdSize;  // "RIFF", size, "PAL "
constexpr size_t kChunkHeaderSize = kIdSize + 4;           // id, size
constexpr size_t kEntrySize = 4;                           // red, green, blue, flags
constexpr uint16_t kVersion = 0x0300;
static_assert(kFileHeaderSize == 12 && kChunkHeaderSize == 8, "RIFF header sizes");

SourcePalette ReadData(const std::string& chunk, size_t base) {
  ByteCursor data(chunk, base, ByteOrder::LittleEndian);
  const uint16_t version = data.U16("palette version");
  if (version != kVersion) data.Fail("palette version " + std::to_string(version) + " is not 0x0300");
  const uint16_t count = data.U16("colour count");
  if (data.left() != count * kEntrySize)
    data.Fail("the data chunk counts " + std::to_string(count) + " colours of 4 bytes and holds " +
              std::to_string(data.left()) + " bytes for them");
  SourcePalette palette;
  for (int i = 1; i <= count; ++i) {
    data.SetEntry(i);
    SourceColour colour;
    colour.where = AtEntry(i, static_cast<long long>(data.offset()));
    const uint8_t r = data.U8("red"), g = data.U8("green"), b = data.U8("blue");
    data.U8("flags");
    colour.value = Rgb255(r, g, b);
    palette.colours.push_back(colour);
  }
  return palette;
}

}  // namespace

bool IsRiffPal(const std::string& bytes) {
  return bytes.compare(0, kIdSize, kRiff) == 0 && bytes.size() >= kFileHeaderSize &&
         bytes.compare(kFileHeaderSize - kIdSize, kIdSize, kForm) == 0;
}

SourcePalette ReadRiffPal(const std::string& bytes, TextEncoding) {
  if (!IsRiffPal(bytes)) throw FormatError(AtOffset(0), "not a RIFF palette: no \"RIFF\" ... \"PAL \" signature");
  ByteCursor file(bytes, 0, ByteOrder::LittleEndian);
  file.Skip(kIdSize, "signature");
  const uint32_t size = file.U32("RIFF size");
  file.Skip(kIdSize, "form");
  if (size < kIdSize || size - kIdSize > file.left())
    file.Fail("truncated: the RIFF header counts " + std::to_string(size) + " bytes after it, the file holds " +
              std::to_string(bytes.size() - kChunkHeaderSize));
  const std::string body = file.Bytes(size - kIdSize, "chunks");
  ByteCursor chunks(body, kFileHeaderSize, ByteOrder::LittleEndian);
  while (chunks.left() > 0) {
    const std::string id = chunks.Bytes(kIdSize, "chunk id");
    const uint32_t length = chunks.U32("chunk size");
    const size_t start = chunks.offset();
    const std::string content = chunks.Bytes(length, "chunk");
    if (id == kData) return ReadData(content, start);
    if (length % 2 == 1 && chunks.left() > 0) chunks.Skip(1, "chunk padding");
  }
  chunks.Fail("the RIFF palette has no \"data\" chunk");
}

}  // namespace palette
