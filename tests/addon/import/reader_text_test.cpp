// Text lines: the marker, the dropped high last byte, and the 1023-character limit of the
// information text.
#include "standin/base/StandinControl.h"
#include "tests/addon/import/ReaderFixture.h"

namespace {

class ReaderTextTest : public ReaderTest {};

TEST_F(ReaderTextTest, TextLinesAreAppendedWithoutTheirMarker) {
  struct Row {
    const char* name;
    std::vector<std::string> lines;
    std::string info;
  };
  const Row rows[] = {
      {"plain", {"#hello world"}, "hello world\r\n"},
      {"marker only", {"#"}, "\r\n"},
      {"space marker", {"  indented"}, " indented\r\n"},
      {"high last byte dropped", {"#abc\xE9"}, "abc\r\n"},
      {"high byte inside kept", {"#\xE9t\xE9x"}, "\xE9t\xE9x\r\n"},
      {"only a high byte", {"\xC0"}, "\r\n"},
      {"high marker and high last", {"\xC0\xC1\xC2"}, "\xC1\r\n"},
      {"order kept among colours", {"#one", "Red\t1\t2\t3", "-two", "", "*three"},
       "one\r\ntwo\r\nthree\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ReadOutcome outcome = ReadLines(row.lines);
    EXPECT_EQ(outcome.result, ParseOk);
    EXPECT_EQ(outcome.info, row.info);
  }
}

// The last byte looked at is the content's, which ends at the stored line's first NUL.
TEST_F(ReaderTextTest, HighLastByteRuleLooksAtTheContentsLastByte) {
  const std::string nul(1, '\0');
  struct Row {
    const char* name;
    std::string bytes;
    std::string info;
  };
  const Row rows[] = {
      {"high content end, stored bytes after it", testsupport::ScrambledLine("#abc\xE9") + nul + "z", "abc\r\n"},
      {"low content end, high stored byte after it", testsupport::ScrambledLine("#abc") + nul + "\xE9",
       "abc\r\n"},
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
