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
  standin::FailNth(standin::FaultOperation::kFile, 3);
  standin::FailNth(standin::FaultOperation::kFile, 5);
  std::string answers;
  for (int i = 0; i < 7; ++i) answers += standin::ShouldFail(standin::FaultOperation::kFile) ? 'F' : '.';
  EXPECT_EQ(answers, "..F.F..");
  EXPECT_EQ(standin::Calls(standin::FaultOperation::kFile), 7);
  EXPECT_EQ(standin::Calls(standin::FaultOperation::kEntry), 0);
  standin::FailNth(standin::FaultOperation::kFile, 1);
  EXPECT_FALSE(standin::ShouldFail(standin::FaultOperation::kEntry)) << "operations are separate";
  EXPECT_TRUE(standin::ShouldFail(standin::FaultOperation::kFile)) << "counted from the time of FailNth";
  standin::FailNth(standin::FaultOperation::kFile, 2);
  standin::ResetFaults();
  EXPECT_EQ(standin::Calls(standin::FaultOperation::kFile), 0);
  EXPECT_FALSE(standin::ShouldFail(standin::FaultOperation::kFile));
  EXPECT_FALSE(standin::ShouldFail(standin::FaultOperation::kFile)) << "reset disarms pending faults";
  standin::ResetFaults();
}

}  // namespace
