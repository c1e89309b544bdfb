// Adobe Color swatches (.aco): one or two sections, each a version, a count and that many
// colours of a colour space and four 16-bit components. Version 1 has no names; version 2,
// which Photoshop writes after a version 1 section, adds a UTF-16 name to each colour; where
// the two sections disagree the named one is taken and the unnamed colours it lacks are kept,
// each said. All numbers big-endian.
#include <algorithm>

#include "tools/palette/convert/ByteCursor.h"
#include "tools/palette/formats/Formats.h"

namespace palette {

namespace {

constexpr size_t kHeaderSize = 2 + 2;       // version, count
constexpr size_t kEntrySize = 2 + 4 * 2;    // colour space, four components
constexpr size_t kNamedEntryMin = kEntrySize + 4 + 2;  // then a name length and at least its NUL
static_assert(kHeaderSize == 4 && kEntrySize == 10 && kNamedEntryMin == 16, "ACO sizes");

enum AcoSpace : uint16_t { kRgb = 0, kHsb = 1, kCmyk = 2, kLab = 7, kGrayscale = 8, kWideCmyk = 9 };

const char* SpaceName(uint16_t space) {
  static const char* const kNames[] = {"RGB", "HSB", "CMYK", "Pantone", "Focoltone", "Trumatch",
                                       "Toyo", "Lab", "Grayscale", "wide CMYK", "HKS"};
  return space < sizeof kNames / sizeof kNames[0] ? kNames[space] : "unknown";
}

ColourValue ReadColour(ByteCursor* cursor) {
  const uint16_t space = cursor->U16("colour space");
  uint16_t w[4];
  for (uint16_t& component : w) component = cursor->U16("colour component");
  ColourValue value;
  switch (space) {
    case kRgb:
      value = {ColourModel::Rgb, {w[0] / 65535.0, w[1] / 65535.0, w[2] / 65535.0, 0}};
      break;
    case kHsb:
      value = {ColourModel::Hsv, {w[0] / 65535.0, w[1] / 65535.0, w[2] / 65535.0, 0}};
      break;
    case kCmyk:  // 0 is full ink
      value = {ColourModel::Cmyk, {1 - w[0] / 65535.0, 1 - w[1] / 65535.0, 1 - w[2] / 65535.0, 1 - w[3] / 65535.0}};
      break;
    case kLab:  // L in hundredths; a and b signed hundredths
      value = {ColourModel::Lab, {w[0] / 100.0, static_cast<int16_t>(w[1]) / 100.0, static_cast<int16_t>(w[2]) / 100.0, 0}};
      break;
    case kGrayscale:  // ink in 0..10000
      value = {ColourModel::Grey, {1 - w[0] / 10000.0, 0, 0, 0}};
      break;
    case kWideCmyk:
      value = {ColourModel::Cmyk, {w[0] / 10000.0, w[1] / 10000.0, w[2] / 10000.0, w[3] / 10000.0}};
      break;
    default:
      cursor->Fail("colour space " + std::to_string(space) + " (" + SpaceName(space) +
                   ") has no conversion to RGB");
  }
  return value;
}

std::vector<SourceColour> ReadSection(ByteCursor* cursor, uint16_t version) {
  const uint16_t count = cursor->U16("colour count");
  std::vector<SourceColour> colours;
  for (int i = 1; i <= count; ++i) {
    cursor->SetEntry(i);
    SourceColour colour;
    colour.where = AtEntry(i, static_cast<long long>(cursor->offset()));
    colour.value = ReadColour(cursor);
    if (version == 2) {
      const uint32_t units = cursor->U32("name length");
      colour.name = cursor->Utf16(units, "name");
    }
    colours.push_back(colour);
  }
  cursor->SetEntry(0);
  return colours;
}

}  // namespace

bool IsAco(const std::string& bytes) {
  const auto word = [&bytes](size_t at) {
    return static_cast<size_t>(static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]));
  };
  if (bytes.size() < kHeaderSize) return false;
  const size_t version = word(0), count = word(2);
  if (version == 2) return bytes.size() >= kHeaderSize + count * kNamedEntryMin;
  if (version != 1) return false;
  // The first section ends the file (with Photoshop 5's stray byte) or the named one follows.
  const size_t end = kHeaderSize + count * kEntrySize;
  return bytes.size() == end || bytes.size() == end + 1 || (bytes.size() >= end + 2 && word(end) == 2);
}

SourcePalette ReadAco(const std::string& bytes, TextEncoding) {
  ByteCursor cursor(bytes);
  uint16_t version = cursor.U16("version");
  if (version != 1 && version != 2)
    throw FormatError(AtOffset(0), "not an Adobe Color file: version " + std::to_string(version) + " is neither 1 nor 2");
  SourcePalette palette;
  std::vector<SourceColour> colours = ReadSection(&cursor, version);
  if (version == 1 && cursor.left() > 1) {  // Photoshop 5 left one stray byte after some
    // The named copy of the same colours, which is taken where the two agree.
    const size_t second = cursor.offset();
    version = cursor.U16("version of the second section");
    if (version != 2) cursor.Fail("the section after version 1 is version " + std::to_string(version) + ", not 2");
    std::vector<SourceColour> unnamed = std::move(colours);
    colours = ReadSection(&cursor, version);
    if (colours.size() != unnamed.size())
      palette.warnings.push_back({AtOffset(static_cast<long long>(second)),
                                  "the named section holds " + std::to_string(colours.size()) +
                                      " colours, the section before it " + std::to_string(unnamed.size()) +
                                      ": every colour of both is kept"});
    for (size_t i = 0; i < unnamed.size(); ++i) {
      if (i >= colours.size()) {
        palette.warnings.push_back({unnamed[i].where, "colour of the first section has no named copy: kept without a name"});
        colours.push_back(unnamed[i]);
        continue;
      }
      const ColourValue& a = unnamed[i].value;
      const ColourValue& b = colours[i].value;
      if (a.model != b.model || !std::equal(a.c, a.c + 4, b.c))
        palette.warnings.push_back({colours[i].where, "the two sections give colour " + std::to_string(i + 1) +
                                                                  " different values: the named section's is taken"});
    }
  }
  for (const SourceColour& colour : colours) palette.colours.push_back(colour);
  return palette;
}

}  // namespace palette
