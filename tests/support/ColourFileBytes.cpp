// The test side's own colour file writer, written from the format's definition alone: each
// character takes the masked bits of its successor (the last those of the first), then
// every byte is XORed with the key.
#include "tests/support/ColourFileBytes.h"

#include <gtest/gtest.h>

#include "common/Cp1251.h"

namespace testsupport {

namespace {
constexpr unsigned char kKey = 0xB5;
constexpr unsigned char kMask = 0x3C;
}  // namespace

std::string ScrambledLine(const std::string& plain) {
  std::string stored(plain.size(), '\0');
  for (size_t i = 0; i < plain.size(); ++i) {
    const auto own = static_cast<unsigned char>(plain[i]);
    const auto next = static_cast<unsigned char>(plain[(i + 1) % plain.size()]);
    stored[i] = static_cast<char>(((own & ~kMask) | (next & kMask)) ^ kKey);
  }
  return stored;
}

std::string ColourFileBytes(const std::vector<std::string>& lines, const std::string& lineBreak) {
  std::string file;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string stored = ScrambledLine(lines[i]);
    // Such a line would silently become other lines; tests that mean it use ScrambledLine.
    EXPECT_EQ(stored.find_first_of(std::string("\0\r", 2)), std::string::npos)
        << "line " << i + 1 << " stores a NUL or CR";
    if (i > 0) file += lineBreak;
    file += stored;
  }
  return file;
}

std::string Cp1251(const std::string& utf8) {
  std::string out;
  EXPECT_TRUE(standin::Utf8ToCp1251(utf8, &out)) << "no code page 1251 form: " << utf8;
  return out;
}

}  // namespace testsupport
