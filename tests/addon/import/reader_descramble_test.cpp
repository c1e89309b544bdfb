// DescrambleLine against stored lines written by the test side's own scrambler and against
// the per-bit rule of the format; ScrambleLine as its inverse.
#include <gtest/gtest.h>

#include <string>

#include "addon/import/Scrambling.h"
#include "tests/support/ColourFileBytes.h"

namespace {

using testsupport::ScrambledLine;

std::string Descrambled(std::string line) {
  DescrambleLine(line.data(), static_cast<int32_t>(line.size()));
  return line;
}

std::string Scrambled(std::string line) {
  ScrambleLine(line.data(), static_cast<int32_t>(line.size()));
  return line;
}

const std::string kPlainLines[] = {
    "x", "ab", "RAL 1000 Green beige\t190\t189\t127", "#\xC8\xED\xF4\xEE", std::string("\x01\xFF\x80\x7F", 4),
    std::string(1023, '\x3C'), std::string(17, 'q') + "\xFF",
};

TEST(DescrambleLineTest, UndoesAnotherWritersScrambling) {
  for (const std::string& plain : kPlainLines) {
    SCOPED_TRACE(testing::PrintToString(plain.substr(0, 40)));
    EXPECT_EQ(Descrambled(ScrambledLine(plain)), plain);
  }
}

TEST(DescrambleLineTest, UndoesScramblingAtEveryLengthUpToSeveralWords) {
  std::string plain;
  for (int length = 1; length <= 40; ++length) {
    plain.push_back(static_cast<char>(0x21 + length * 37 % 0xDE));
    EXPECT_EQ(Descrambled(ScrambledLine(plain)), plain) << length;
  }
}

TEST(DescrambleLineTest, OneByteLineIsOnlyXoredWithTheKey) {
  for (int value = 0; value < 256; ++value) {
    const std::string line(1, static_cast<char>(value));
    EXPECT_EQ(static_cast<unsigned char>(Descrambled(line)[0]), (value ^ 0xB5)) << value;
  }
}

TEST(DescrambleLineTest, EachCharacterTakesTheMaskedBitsOfItsPredecessorTheFirstOfTheLast) {
  const std::string stored[] = {"ab", std::string("\x00\xFF", 2), "0123456789", "\xC3\x3C\xA5\x5A\x0F", "zzzz"};
  for (const std::string& line : stored) {
    SCOPED_TRACE(testing::PrintToString(line));
    const std::string result = Descrambled(line);
    const size_t n = line.size();
    for (size_t i = 0; i < n; ++i) {
      const unsigned own = static_cast<unsigned char>(line[i]) ^ 0xB5u;
      const unsigned previous = static_cast<unsigned char>(line[(i + n - 1) % n]) ^ 0xB5u;
      EXPECT_EQ(static_cast<unsigned char>(result[i]), (own & ~0x3Cu & 0xFFu) | (previous & 0x3Cu)) << i;
    }
  }
}

TEST(ScrambleLineTest, WritesWhatAnotherWriterWrites) {
  for (const std::string& plain : kPlainLines) {
    SCOPED_TRACE(testing::PrintToString(plain.substr(0, 40)));
    EXPECT_EQ(Scrambled(plain), ScrambledLine(plain));
  }
}

TEST(ScrambleLineTest, PureAsciiNeverStoresNulOrCr) {
  for (int a = 1; a < 128; ++a) {
    for (int b = 1; b < 128; ++b) {
      const std::string stored = Scrambled(std::string{static_cast<char>(a), static_cast<char>(b)});
      ASSERT_EQ(stored.find_first_of(std::string("\0\r", 2)), std::string::npos) << a << " " << b;
    }
  }
}

}  // namespace
