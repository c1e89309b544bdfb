// Each list test starts with no faults armed and ends with every host block it made released.
#pragma once
#include <gtest/gtest.h>
#include "standin/base/StandinControl.h"

class ListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::ResetFaults();
    handlesBefore_ = standin::LiveCount("handle");
  }
  void TearDown() override {
    standin::ResetFaults();
    EXPECT_EQ(standin::LiveCount("handle"), handlesBefore_) << "a list left a handle behind";
  }

 private:
  int32_t handlesBefore_ = 0;
};
