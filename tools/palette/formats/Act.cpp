// Adobe colour tables (.act), as Photoshop's indexed colour and "Save for Web" write them:
// 256 entries of red, green and blue bytes (768 bytes), optionally followed by the number of
// colours in use and the index of the transparent one (0xFFFF for none), big-endian (772
// bytes). The transparent entry is a colour like the others. The colours have no names.
#include "tools/palette/convert/ByteCursor.h"
#include "tools/palette/formats/Formats.h"

namespace palette {

namespace {

constexpr size_t kEntries = 256;
constexpr size_t kEntrySize = 3;
constexpr size_t kTableSize = kEntries * kEntrySize;
constexpr size_t kTrailerSize = 2 + 2;  // count, transparent index
constexpr uint16_t kNoTransparent = 0xFFFF;
static_assert(kTableSize == 768 && kTableSize + kTrailerSize == 772, "ACT sizes");

// The trailer's count and transparent index, when both can be right.
bool TrailerFits(uint16_t count, uint16_t transparent) {
  return count >= 1 && count <= kEntries && (transparent == kNoTransparent || transparent < kEntries);
}

uint16_t Word(const std::string& bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]));
}

}  // namespace

bool IsAct(const std::string& bytes) {
  return bytes.size() == kTableSize ||
         (bytes.size() == kTableSize + kTrailerSize && TrailerFits(Word(bytes, kTableSize), Word(bytes, kTableSize + 2)));
}

SourcePalette ReadAct(const std::string& bytes, TextEncoding) {
  if (bytes.size() != kTableSize && bytes.size() != kTableSize + kTrailerSize)
    throw FormatError(AtOffset(0), "an Adobe colour table is 768 or 772 bytes long, this file " +
                                       std::to_string(bytes.size()));
  ByteCursor file(bytes);
  size_t count = kEntries;
  if (bytes.size() > kTableSize) {
    file.Skip(kTableSize, "colour table");
    count = file.U16("colour count");
    const uint16_t transparent = file.U16("transparent index");
    if (!TrailerFits(static_cast<uint16_t>(count), transparent))
      throw FormatError(AtOffset(kTableSize), "the table counts " + std::to_string(count) +
                                                  " colours (1 to 256) with the transparent one at " +
                                                  std::to_string(transparent) + " (below 256, or 65535 for none)");
  }
  ByteCursor table(bytes);
  SourcePalette palette;
  for (size_t i = 1; i <= count; ++i) {
    table.SetEntry(static_cast<int>(i));
    SourceColour colour;
    colour.where = AtEntry(static_cast<int>(i), static_cast<long long>(table.offset()));
    const uint8_t r = table.U8("red"), g = table.U8("green"), b = table.U8("blue");
    colour.value = Rgb255(r, g, b);
    palette.colours.push_back(colour);
  }
  return palette;
}

}  // namespace palette
