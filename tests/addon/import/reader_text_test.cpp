// Text lines: the marker, the dropped high last byte, and the 1023-character limit of the
// information text.
#include "standin/base/StandinControl.h"
#include "tests/addon/import/ReaderFixture.h"

namespace {

class ReaderTextTest : public ReaderTest {};

// The high last byte dropped is the content's last, the content ending at the stored line's
// first NUL.
TEST_F(ReaderTextTest, TextLinesAreAppendedWithoutTheirMarker) {
  using testsupport::ColourFileBytes;
  using testsupport::ScrambledLine;
  const std::string nul(1, '\0');
  struct Row {
    const char* name;
    std::string bytes;
    std::string info;
  };
  const Row rows[] = {
      {"plain", ColourFileBytes({"#hello world"}), "hello world\r\n"},
      {"marker only", ColourFileBytes({"#"}), "\r\n"},
      {"space marker", ColourFileBytes({"  indented"}), " indented\r\n"},
      {"high last byte dropped", ColourFileBytes({"#abc\xE9"}), "abc\r\n"},
      // The bound itself: 0x80 is the first byte with its high bit set, 0x7F the last without.
      {"last byte 0x80 dropped", ColourFileBytes({"#abc\x80"}), "abc\r\n"},
      {"last byte 0x7F kept", ColourFileBytes({"#abc\x7F"}), "abc\x7F\r\n"},
      {"high byte inside kept", ColourFileBytes({"#\xE9t\xE9x"}), "\xE9t\xE9x\r\n"},
      {"only a high byte", ColourFileBytes({"\xC0"}), "\r\n"},
      {"high marker and high last", ColourFileBytes({"\xC0\xC1\xC2"}), "\xC1\r\n"},
      {"high content end, stored bytes after it", ScrambledLine("#abc\xE9") + nul + "z", "abc\r\n"},
      {"low content end, high stored byte after it", ScrambledLine("#abc") + nul + "\xE9", "abc\r\n"},
      {"order kept among colours", ColourFileBytes({"#one", "Red\t1\t2\t3", "-two", "", "*three"}),
       "one\r\ntwo\r\nthree\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ReadOutcome outcome = Read(row.bytes);
    EXPECT_EQ(outcome.result, ParseOk);
    EXPECT_EQ(outcome.info, row.info);
  }
}

// Every line with content is converted from the Windows character set to it, as
// descrambled, its whole content and nothing more; empty lines are not.
TEST_F(ReaderTextTest, EachLinesContentIsConvertedFromWindowsToWindows) {
  const std::string nul(1, '\0');
  struct Row {
    const char* name;
    std::string bytes;
    int32_t conversions;
    std::string last;  // the content of the last line, descrambled
  };
  const Row rows[] = {
      {"a text line", testsupport::ColourFileBytes({"#\xC0\xE1"}), 1, "#\xC0\xE1"},
      {"an empty line is not converted", testsupport::ColourFileBytes({"Red\t1\t2\t3", ""}), 1, "Red\t1\t2\t3"},
      {"content ends at a NUL", testsupport::ColourFileBytes({"#a"}) + "\r\n" + testsupport::ScrambledLine("#bc") + nul + "zz",
       2, "#bc"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    standin::ClearPlatformConversions();
    EXPECT_EQ(Read(row.bytes).result, ParseOk);
    EXPECT_EQ(standin::PlatformConversionCount(), row.conversions);
    const standin::PlatformConversion last = standin::LastPlatformConversion();
    EXPECT_EQ(last.fromPlatform, 0x5757);
    EXPECT_EQ(last.toPlatform, 0x5757);
    EXPECT_EQ(last.charCode, 0);
    EXPECT_EQ(last.text, row.last);
  }
}

TEST_F(ReaderTextTest, TextIsAppendedOnlyWhileItFitsIn1023Characters) {
  struct Row {
    size_t already;
    size_t text;
    bool appended;
  };
  const Row rows[] = {
      {0, 1021, true}, {0, 1022, false}, {1000, 21, true}, {1000, 22, false}, {1021, 0, true},
      {1022, 0, false}, {1023, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.already << " + " << row.text);
    const std::string already(row.already, 'i');
    const std::string text(row.text, 't');
    const ReadOutcome outcome = Read(testsupport::ColourFileBytes({"#" + text}), already);
    EXPECT_EQ(outcome.result, ParseOk);
    EXPECT_EQ(outcome.info, row.appended ? already + text + "\r\n" : already);
    EXPECT_LE(outcome.info.size(), 1023u);
  }
}

TEST_F(ReaderTextTest, ALaterShortLineIsStillAppendedWhenALongOneDidNotFit) {
  const std::string longText(600, 'L');
  const std::string shortText(10, 's');
  const ReadOutcome outcome =
      ReadLines({"#" + longText, "#" + longText, "#" + shortText, "Red\t1\t2\t3"});
  EXPECT_EQ(outcome.result, ParseOk);
  EXPECT_EQ(outcome.info, longText + "\r\n" + shortText + "\r\n");
  EXPECT_EQ(outcome.colours.size(), 1u);
}

TEST_F(ReaderTextTest, ManyTextLinesNeverFillMoreThan1023Characters) {
  const ReadOutcome outcome = ReadLines(std::vector<std::string>(300, "#abcdef"));
  EXPECT_EQ(outcome.result, ParseOk);
  EXPECT_EQ(outcome.info.size(), 1016u);  // 127 lines of 8 characters; the 128th would need 1024
}

}  // namespace
