// Reading binary files without ever running past their end: every read checks the bytes it
// needs and throws a FormatError naming the offset and what was being read. Numbers are
// big-endian, as the Adobe formats store them, unless the cursor is made little-endian.
#pragma once
#include <cstdint>
#include <string>

#include "tools/palette/convert/FormatError.h"

namespace palette {

enum class ByteOrder { BigEndian, LittleEndian };

class ByteCursor {
 public:
  // `base`: where `bytes` start in the file, for the offsets that errors name.
  explicit ByteCursor(const std::string& bytes, size_t base = 0, ByteOrder order = ByteOrder::BigEndian)
      : bytes_(bytes), base_(base), order_(order) {}

  size_t offset() const { return base_ + offset_; }
  size_t left() const { return bytes_.size() - offset_; }
  // The entry that later errors name, counted from 1; 0 names none.
  void SetEntry(int entry) { entry_ = entry; }

  uint8_t U8(const char* what);
  uint16_t U16(const char* what);
  uint32_t U32(const char* what);
  int16_t S16(const char* what) { return static_cast<int16_t>(U16(what)); }
  float F32(const char* what);
  std::string Bytes(size_t count, const char* what);
  // `units` UTF-16 code units in the cursor's byte order, as UTF-8, ending at the first NUL unit.
  std::string Utf16(size_t units, const char* what);
  void Skip(size_t count, const char* what) { Need(count, what); offset_ += count; }

  [[noreturn]] void Fail(const std::string& message) const;

 private:
  void Need(size_t count, const char* what) const;

  const std::string& bytes_;
  size_t base_;
  ByteOrder order_;
  size_t offset_ = 0;
  int entry_ = 0;
};

}  // namespace palette
