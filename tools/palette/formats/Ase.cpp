// Adobe Swatch Exchange (.ase): "ASEF", version 1.0, a count of blocks, then blocks of a type
// and a length. Colour blocks hold a UTF-16 name, a four-character model (in any case) and its
// values as big-endian floats; group blocks open and close named groups. The blocks are read
// to the end of the file whatever the count says, which writers get wrong. All numbers
// big-endian.
#include <cmath>
#include <cstring>

#include "tools/palette/convert/ByteCursor.h"
#include "tools/palette/convert/TextValues.h"
#include "tools/palette/convert/Unicode.h"
#include "tools/palette/formats/Formats.h"

namespace palette {

namespace {

constexpr char kSignature[4] = {'A', 'S', 'E', 'F'};
constexpr uint16_t kVersionMajor = 1;
constexpr uint16_t kGroupStart = 0xC001;
constexpr uint16_t kGroupEnd = 0xC002;
constexpr uint16_t kColourBlock = 0x0001;
constexpr uint16_t kNormalColour = 2;  // the colour type after the values: 0 global, 1 spot, 2 normal
constexpr size_t kHeaderSize = sizeof kSignature + 2 + 2 + 4;
constexpr size_t kBlockHeaderSize = 2 + 4;  // type, length
static_assert(kHeaderSize == 12 && kBlockHeaderSize == 6, "ASE header and block header sizes");

ColourValue ReadValues(ByteCursor* cursor) {
  const std::string model = cursor->Bytes(4, "colour model");
  ColourValue value;
  int count;
  if (SameWord(model, "RGB ")) {
    value.model = ColourModel::Rgb;
    count = 3;
  } else if (SameWord(model, "CMYK")) {
    value.model = ColourModel::Cmyk;
    count = 4;
  } else if (SameWord(model, "LAB ")) {
    value.model = ColourModel::Lab;
    count = 3;
  } else if (SameWord(model, "Gray")) {
    value.model = ColourModel::Grey;
    count = 1;
  } else {
    cursor->Fail("unknown colour model \"" + model + "\"");
  }
  for (int i = 0; i < count; ++i) {
    value.c[i] = cursor->F32("colour value");
    if (!std::isfinite(value.c[i])) cursor->Fail("colour value " + std::to_string(i + 1) + " is not a finite number");
  }
  if (value.model == ColourModel::Lab) value.c[0] *= 100;  // stored as 0..1
  return value;
}

void Put16(std::string* out, uint32_t value) {
  *out += static_cast<char>(value >> 8 & 0xFF);
  *out += static_cast<char>(value & 0xFF);
}
void Put32(std::string* out, uint32_t value) {
  Put16(out, value >> 16);
  Put16(out, value & 0xFFFF);
}

}  // namespace

bool IsAse(const std::string& bytes) { return bytes.compare(0, sizeof kSignature, kSignature, sizeof kSignature) == 0; }

SourcePalette ReadAse(const std::string& bytes, TextEncoding) {
  if (!IsAse(bytes))
    throw FormatError(AtOffset(0), "not an Adobe Swatch Exchange file: no ASEF signature");
  ByteCursor file(bytes);
  file.Skip(sizeof kSignature, "signature");
  const uint16_t major = file.U16("version");
  file.U16("version");
  if (major != kVersionMajor) file.Fail("ASE version " + std::to_string(major) + " is not version 1");
  const uint32_t counted = file.U32("block count");
  SourcePalette palette;
  std::vector<std::string> groups{""};  // the paths of the open groups, the outermost first
  uint32_t blocks = 0;
  while (file.left() > 0) {
    const int entry = static_cast<int>(++blocks);
    file.SetEntry(entry);
    const size_t start = file.offset();
    const uint16_t type = file.U16("block type");
    const uint32_t length = file.U32("block length");
    const size_t bodyStart = file.offset();
    const std::string body = file.Bytes(length, "block");
    ByteCursor block(body, bodyStart);
    block.SetEntry(entry);
    if (type == kGroupEnd) {
      if (groups.size() > 1) groups.pop_back();
      continue;
    }
    if (type != kGroupStart && type != kColourBlock)
      block.Fail("unknown block type " + std::to_string(type));
    const uint16_t units = block.U16("name length");
    const std::string name = block.Utf16(units, "name");
    if (type == kGroupStart) {
      if (groups.size() > kMaxGroupDepth)
        block.Fail("groups nested more than " + std::to_string(kMaxGroupDepth) + " deep");
      groups.push_back(GroupPath(groups.back(), name));
      continue;
    }
    SourceColour colour;
    colour.name = name;
    colour.value = ReadValues(&block);
    block.U16("colour type");
    colour.where = AtEntry(entry, static_cast<long long>(start));
    colour.group = groups.back();
    palette.colours.push_back(colour);
  }
  if (blocks != counted)
    palette.warnings.push_back({AtOffset(8), "the header counts " + std::to_string(counted) + " blocks, the file holds " +
                                                 std::to_string(blocks) + ": all of them are read"});
  return palette;
}

void WriteAse(const RgbPalette& palette, std::vector<Warning>*, std::ostream& stream) {
  std::string out(kSignature, sizeof kSignature);
  Put16(&out, kVersionMajor);
  Put16(&out, 0);
  Put32(&out, static_cast<uint32_t>(palette.colours.size()));
  for (const RgbColour& colour : palette.colours) {
    std::vector<uint16_t> name = Utf8ToUtf16(colour.name);
    name.push_back(0);
    std::string body;
    Put16(&body, static_cast<uint32_t>(name.size()));
    for (const uint16_t unit : name) Put16(&body, unit);
    body += "RGB ";
    for (const int channel : {colour.r, colour.g, colour.b}) {
      const float value = static_cast<float>(channel / 255.0);
      uint32_t bits;
      std::memcpy(&bits, &value, sizeof bits);
      Put32(&body, bits);
    }
    Put16(&body, kNormalColour);
    Put16(&out, kColourBlock);
    Put32(&out, static_cast<uint32_t>(body.size()));
    out += body;
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    out.clear();
  }
  stream.write(out.data(), static_cast<std::streamsize>(out.size()));
}

}  // namespace palette
