// The stand-in's accounting by category and its fault injection by operation.
#include <algorithm>
#include <string>
#include <gtest/gtest.h>
#include "standin/base/StandinControl.h"

namespace {

bool Listed(const std::string& entry) {
  const std::vector<std::string> live = standin::LiveObjects();
  return std::find(live.begin(), live.end(), entry) != live.end();
}

TEST(AccountingTest, CountsLiveObjectsByCategory) {
  const char* category = "test widget";
  EXPECT_EQ(standin::LiveCount(category), 0);
  standin::CountCreated(category);
  standin::CountCreated(category);
  standin::CountReleased(category);
  EXPECT_EQ(standin::LiveCount(category), 1);
  EXPECT_TRUE(Listed("test widget=1"));
  standin::CountReleased(category);
  EXPECT_EQ(standin::LiveCount(category), 0);
  EXPECT_FALSE(Listed("test widget=0")) << "released categories are not listed";
  standin::CountReleased(category);
  EXPECT_TRUE(Listed("test widget=-1")) << "an extra release shows";
  standin::CountCreated(category);
}

TEST(FaultsTest, NthAskFailsOnceAndCallsCountSinceReset) {
  standin::ResetFaults();
  standin::FailNth("test op", 3);
  standin::FailNth("test op", 5);
  std::string answers;
  for (int i = 0; i < 7; ++i) answers += standin::ShouldFail("test op") ? 'F' : '.';
  EXPECT_EQ(answers, "..F.F..");
  EXPECT_EQ(standin::Calls("test op"), 7);
  EXPECT_EQ(standin::Calls("other op"), 0);
  standin::FailNth("test op", 1);
  EXPECT_FALSE(standin::ShouldFail("other op")) << "operations are separate";
  EXPECT_TRUE(standin::ShouldFail("test op")) << "counted from the time of FailNth";
  standin::FailNth("test op", 2);
  standin::ResetFaults();
  EXPECT_EQ(standin::Calls("test op"), 0);
  EXPECT_FALSE(standin::ShouldFail("test op"));
  EXPECT_FALSE(standin::ShouldFail("test op")) << "reset disarms pending faults";
  standin::ResetFaults();
}

}  // namespace
