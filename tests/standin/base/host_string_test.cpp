// The host string: short texts in the owner's buffer, long ones whole in a counted block
// that reassignment and destruction release.
#include <cstring>
#include <string>
#include <gtest/gtest.h>
#include "addon/host/HostString.h"
#include "standin/base/StandinControl.h"

namespace {

class HostStringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::ResetFaults();
    pointersBefore_ = standin::LiveCount("pointer");
  }
  void TearDown() override { standin::ResetFaults(); }
  int32_t LivePointers() const { return standin::LiveCount("pointer") - pointersBefore_; }

  char buffer_[HostString::kBufferSize] = {};

 private:
  int32_t pointersBefore_ = 0;
};

TEST_F(HostStringTest, TextsOfEveryLengthReadBackWhole) {
  for (const size_t length : {size_t{0}, size_t{1}, size_t{255}, size_t{256}, size_t{1023}, size_t{5000}}) {
    SCOPED_TRACE(length);
    HostString text(buffer_);
    const std::string stored(length, 'r');
    text = stored.c_str();
    EXPECT_EQ(text.ToCString(), stored);
    EXPECT_EQ(LivePointers(), length > 255 ? 1 : 0);
  }
  EXPECT_EQ(LivePointers(), 0) << "destruction released the blocks";
}

TEST_F(HostStringTest, ShortTextLivesInTheOwnersBuffer) {
  HostString text(buffer_);
  text = "RAL 1000";
  EXPECT_EQ(text.ToCString(), buffer_);
  EXPECT_STREQ(buffer_, "RAL 1000");
}

TEST_F(HostStringTest, ReassignmentReleasesTheLongTextsBlock) {
  HostString text(buffer_);
  const std::string first(600, 'a');
  const std::string second(700, 'b');
  text = first.c_str();
  text = second.c_str();
  EXPECT_EQ(LivePointers(), 1);
  EXPECT_EQ(text.ToCString(), second);
  text = "short";
  EXPECT_EQ(LivePointers(), 0);
  EXPECT_STREQ(text.ToCString(), "short");
}

TEST_F(HostStringTest, OwnTextCanBeAssignedBack) {
  HostString text(buffer_);
  const std::string long_text(400, 'z');
  text = long_text.c_str();
  text = text.ToCString();
  EXPECT_EQ(text.ToCString(), long_text);
  text = "tiny";
  text = text.ToCString();
  EXPECT_STREQ(text.ToCString(), "tiny");
}

TEST_F(HostStringTest, FailedBlockKeepsTheTextCutToTheBuffer) {
  HostString text(buffer_);
  const std::string long_text(300, 'k');
  standin::FailNth(standin::FaultOperation::kAllocation, 1);
  text = long_text.c_str();
  EXPECT_EQ(text.ToCString(), long_text.substr(0, 255));
  EXPECT_EQ(LivePointers(), 0);
}

TEST_F(HostStringTest, BufferedStringHoldsItsOwnBuffer) {
  HostBufferedString text;
  EXPECT_STREQ(text.ToCString(), "");
  text = "Импорт";
  EXPECT_STREQ(text.ToCString(), "Импорт");
}

}  // namespace
