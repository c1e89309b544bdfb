// Memory blocks and handles with their accounting and the "allocation" faults.
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include "addon/host/HostMemory.h"
#include "standin/base/StandinControl.h"

namespace {

class MemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::ResetFaults();
    handles_ = standin::LiveCount("handle");
    pointers_ = standin::LiveCount("pointer");
  }
  void TearDown() override {
    standin::ResetFaults();
    EXPECT_EQ(standin::LiveCount("handle"), handles_);
    EXPECT_EQ(standin::LiveCount("pointer"), pointers_);
  }
  int32_t handles_ = 0;
  int32_t pointers_ = 0;
};

bool AllZero(const void* block, uint32_t size) {
  const auto* bytes = static_cast<const uint8_t*>(block);
  for (uint32_t i = 0; i < size; ++i) {
    if (bytes[i] != 0) return false;
  }
  return true;
}

TEST_F(MemoryTest, HandleIsClearedCountedResizedAndFreed) {
  HostHandle handle = AllocHandle(64, kHostMemoryFlags, 0);
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(standin::LiveCount("handle"), handles_ + 1);
  EXPECT_EQ(GetHandleSize(handle), 64u);
  EXPECT_TRUE(AllZero(*handle, 64));
  std::memset(*handle, 0x5A, 64);
  ASSERT_EQ(SetHandleSize(handle, 100000), 0);
  EXPECT_EQ(GetHandleSize(handle), 100000u);
  const auto* bytes = static_cast<const uint8_t*>(*handle);
  EXPECT_EQ(bytes[0], 0x5A);
  EXPECT_EQ(bytes[63], 0x5A);
  ASSERT_EQ(SetHandleSize(handle, 8), 0);
  EXPECT_EQ(GetHandleSize(handle), 8u);
  FreeHandle(&handle);
  EXPECT_EQ(handle, nullptr);
  FreeHandle(&handle);  // a freed handle may be freed again
}

TEST_F(MemoryTest, PointerIsClearedCountedAndFreed) {
  void* block = AllocPointer(32, kHostMemoryFlags, 0);
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(AllZero(block, 32));
  EXPECT_EQ(standin::LiveCount("pointer"), pointers_ + 1);
  FreePointer(&block);
  EXPECT_EQ(block, nullptr);
  FreePointer(&block);
}

TEST_F(MemoryTest, ZeroSizedBlocksAreRealBlocks) {
  HostHandle handle = AllocHandle(0, kHostMemoryFlags, 0);
  void* block = AllocPointer(0, kHostMemoryFlags, 0);
  EXPECT_NE(handle, nullptr);
  EXPECT_NE(block, nullptr);
  EXPECT_EQ(GetHandleSize(handle), 0u);
  FreeHandle(&handle);
  FreePointer(&block);
}

TEST_F(MemoryTest, NthAllocationFailsOnce) {
  const int32_t refusals = standin::MemoryRefusals();
  standin::FailNth(standin::FaultOperation::kAllocation, 2);
  void* first = AllocPointer(8, 0, 0);
  HostHandle second = AllocHandle(8, 0, 0);
  void* third = AllocPointer(8, 0, 0);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_NE(third, nullptr);
  EXPECT_EQ(standin::Calls(standin::FaultOperation::kAllocation), 3);
  EXPECT_EQ(standin::LiveCount("pointer"), pointers_ + 2) << "a failed allocation counts nothing";
  EXPECT_EQ(standin::LiveCount("handle"), handles_);
  EXPECT_EQ(standin::MemoryRefusals(), refusals) << "an injected failure is not memory running out";
  FreePointer(&first);
  FreePointer(&third);
}

TEST_F(MemoryTest, OnlyGrowingAHandleCanFail) {
  HostHandle handle = AllocHandle(16, kHostMemoryFlags, 0);
  ASSERT_NE(handle, nullptr);
  std::memset(*handle, 7, 16);
  const int32_t asks = standin::Calls(standin::FaultOperation::kAllocation);
  EXPECT_EQ(SetHandleSize(handle, 8), 0);
  EXPECT_EQ(standin::Calls(standin::FaultOperation::kAllocation), asks) << "shrinking asks nothing";
  standin::FailNth(standin::FaultOperation::kAllocation, 1);
  EXPECT_NE(SetHandleSize(handle, 4096), 0);
  EXPECT_EQ(GetHandleSize(handle), 8u) << "a refused growth keeps the block";
  EXPECT_EQ(static_cast<const uint8_t*>(*handle)[7], 7);
  FreeHandle(&handle);
}

TEST_F(MemoryTest, ClearAndCopyMemory) {
  char bytes[] = "abcdefgh";
  CopyMemory(bytes + 2, bytes, 5);  // overlapping
  EXPECT_STREQ(bytes, "ababcdeh");
  ClearMemory(bytes + 1, 3);
  EXPECT_EQ(std::memcmp(bytes, "a\0\0\0cdeh", 8), 0);
  ClearMemory(nullptr, 0);
  CopyMemory(nullptr, nullptr, 0);
}

}  // namespace
