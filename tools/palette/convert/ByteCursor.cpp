// Bounded reads of either byte order and the UTF-16 names of the Adobe formats.
#include "tools/palette/convert/ByteCursor.h"

#include <cstring>
#include <vector>

#include "tools/palette/convert/Unicode.h"

namespace palette {

void ByteCursor::Fail(const std::string& message) const {
  Where where;
  where.entry = entry_;
  where.offset = static_cast<long long>(offset());
  throw FormatError(where, message);
}

void ByteCursor::Need(size_t count, const char* what) const {
  if (count > left())
    Fail(std::string("truncated: ") + what + " needs " + std::to_string(count) + " bytes, " +
         std::to_string(left()) + " left");
}

uint8_t ByteCursor::U8(const char* what) {
  Need(1, what);
  return static_cast<uint8_t>(bytes_[offset_++]);
}

uint16_t ByteCursor::U16(const char* what) {
  Need(2, what);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + offset_);
  offset_ += 2;
  return order_ == ByteOrder::BigEndian ? static_cast<uint16_t>(p[0] << 8 | p[1]) : static_cast<uint16_t>(p[1] << 8 | p[0]);
}

uint32_t ByteCursor::U32(const char* what) {
  Need(4, what);
  const uint32_t first = U16(what);
  const uint32_t second = U16(what);
  return order_ == ByteOrder::BigEndian ? first << 16 | second : second << 16 | first;
}

float ByteCursor::F32(const char* what) {
  const uint32_t bits = U32(what);
  float value;
  static_assert(sizeof value == sizeof bits, "IEEE single precision");
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::string ByteCursor::Bytes(size_t count, const char* what) {
  Need(count, what);
  std::string out = bytes_.substr(offset_, count);
  offset_ += count;
  return out;
}

std::string ByteCursor::Utf16(size_t units, const char* what) {
  if (units > left() / 2)
    Fail(std::string("truncated: ") + what + " of " + std::to_string(units) + " characters runs past the end");
  std::vector<uint16_t> text(units);
  for (uint16_t& unit : text) unit = U16(what);
  return Utf16ToUtf8(text);
}

}  // namespace palette
