// The array manager: room for the initial capacity, appends, sorting with a comparison,
// deletion closing the gap, and failures that leave the records as they were.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>
#include <gtest/gtest.h>
#include "addon/host/HostArray.h"
#include "addon/host/HostMemory.h"
#include "standin/base/StandinControl.h"

namespace {

struct Record {
  int32_t key;
  int32_t serial;  // the push order, to tell equal keys apart
  char padding[36];
};

int32_t ByKey(const void* a, const void* b) {
  const int32_t x = static_cast<const Record*>(a)->key;
  const int32_t y = static_cast<const Record*>(b)->key;
  return (x > y) - (x < y);
}

class HostArrayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::ResetFaults();
    handles_ = standin::LiveCount("handle");
    pointers_ = standin::LiveCount("pointer");
    ASSERT_EQ(InitArray(&header_, 4, sizeof(Record)), 0);
  }
  void TearDown() override {
    FreeArray(&header_);
    standin::ResetFaults();
    EXPECT_EQ(standin::LiveCount("handle"), handles_);
    EXPECT_EQ(standin::LiveCount("pointer"), pointers_);
  }

  Record& At(uint32_t index) { return static_cast<Record*>(*header_.dataHandle)[index]; }
  void Append(int32_t key) {
    const int32_t index = AppendArrayRecord(&header_);
    ASSERT_GT(index, 0);
    At(static_cast<uint32_t>(index)) = Record{key, index, {}};
  }
  std::vector<int32_t> Keys() {
    std::vector<int32_t> keys;
    for (uint32_t i = 1; i <= header_.recordCount; ++i) keys.push_back(At(i).key);
    return keys;
  }

  HostArrayHeader header_{};

 private:
  int32_t handles_ = 0;
  int32_t pointers_ = 0;
};

TEST_F(HostArrayTest, InitialBlockHoldsCapacityPlusTheSpareRecord) {
  EXPECT_EQ(header_.recordCount, 0u);
  EXPECT_EQ(header_.recordSize, sizeof(Record));
  ASSERT_NE(header_.dataHandle, nullptr);
  EXPECT_GE(GetHandleSize(header_.dataHandle), 5 * sizeof(Record));
  EXPECT_EQ(standin::Calls(standin::FaultOperation::kAllocation), 1);
  for (int32_t key = 1; key <= 4; ++key) Append(key);
  EXPECT_EQ(standin::Calls(standin::FaultOperation::kAllocation), 1) << "the initial capacity needed no growth";
}

// With its temporary block and, when the block is refused, in place: the sort has no
// failure of its own.
TEST_F(HostArrayTest, SortOrdersByTheComparisonLikeStdSortWithOrWithoutItsBlock) {
  for (const bool blockRefused : {false, true}) {
    SCOPED_TRACE(blockRefused ? "block refused" : "with its block");
    for (const int count : {2, 3, 7, 2000}) {
      SCOPED_TRACE(count);
      FreeArray(&header_);
      std::mt19937 random(12345 + count);
      std::vector<int32_t> pushed;
      for (int i = 0; i < count; ++i) pushed.push_back(static_cast<int32_t>(random() % 300) - 150);
      for (const int32_t key : pushed) Append(key);
      standin::ResetFaults();
      if (blockRefused) standin::FailNth(standin::FaultOperation::kAllocation, 1);
      EXPECT_EQ(SortArray(&header_, ByKey), 0);
      EXPECT_EQ(standin::Calls(standin::FaultOperation::kAllocation), 1) << "the block was asked for";
      std::vector<int32_t> keys = pushed;
      std::sort(keys.begin(), keys.end());
      EXPECT_EQ(Keys(), keys);
      // Every record arrived whole and once: its serial still names the key it was pushed with.
      std::vector<bool> seen(pushed.size() + 1, false);
      for (uint32_t i = 1; i <= header_.recordCount; ++i) {
        const Record& record = At(i);
        ASSERT_GE(record.serial, 1);
        ASSERT_FALSE(seen[record.serial]) << "record " << record.serial << " twice";
        seen[record.serial] = true;
        EXPECT_EQ(record.key, pushed[record.serial - 1]);
      }
    }
  }
}

// The records move along the cycles of their new order: none (already in order), many of two
// (reversed) and one through every record (rotated). The spare record is not theirs to use.
TEST_F(HostArrayTest, SortMovesRecordsAlongEveryCycleAndLeavesTheSpareRecord) {
  const std::vector<std::vector<int32_t>> cases = {
      {1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1}, {2, 3, 4, 5, 6, 7, 8, 1}, {5, 1, 6, 2, 7, 3, 8, 4}};
  for (const std::vector<int32_t>& pushed : cases) {
    SCOPED_TRACE(::testing::PrintToString(pushed));
    FreeArray(&header_);
    for (const int32_t key : pushed) Append(key);
    Record& spare = At(0);
    spare = Record{-7, -7, {}};
    EXPECT_EQ(SortArray(&header_, ByKey), 0);
    EXPECT_EQ(Keys(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    for (uint32_t i = 1; i <= header_.recordCount; ++i) EXPECT_EQ(pushed[At(i).serial - 1], At(i).key);
    EXPECT_EQ(At(0).key, -7);
    EXPECT_EQ(At(0).serial, -7);
  }
}

TEST_F(HostArrayTest, SortOfNoneOrOneRecordIsFine) {
  EXPECT_EQ(SortArray(&header_, ByKey), 0);
  Append(5);
  EXPECT_EQ(SortArray(&header_, ByKey), 0);
  EXPECT_EQ(Keys(), std::vector<int32_t>{5});
}


TEST_F(HostArrayTest, DeleteClosesTheGap) {
  for (int32_t key = 1; key <= 6; ++key) Append(key);
  EXPECT_EQ(DeleteArrayRecords(&header_, 2, 3), 0);
  EXPECT_EQ(Keys(), (std::vector<int32_t>{1, 5, 6}));
  EXPECT_EQ(DeleteArrayRecords(&header_, 3, 1), 0);
  EXPECT_EQ(Keys(), (std::vector<int32_t>{1, 5}));
  EXPECT_EQ(DeleteArrayRecords(&header_, 1, 2), 0);
  EXPECT_EQ(header_.recordCount, 0u);
  Append(9);
  EXPECT_EQ(Keys(), std::vector<int32_t>{9}) << "the list grows again after deletion";
}

TEST_F(HostArrayTest, DeleteOutsideTheRecordsIsRefused) {
  for (int32_t key = 1; key <= 2; ++key) Append(key);
  struct Case {
    uint32_t first;
    uint32_t count;
  };
  for (const Case row : {Case{0, 1}, Case{3, 1}, Case{2, 2}, Case{2, 0xFFFFFFFFu}}) {
    SCOPED_TRACE(testing::Message() << "Delete(" << row.first << ", " << row.count << ")");
    EXPECT_NE(DeleteArrayRecords(&header_, row.first, row.count), 0);
    EXPECT_EQ(Keys(), (std::vector<int32_t>{1, 2}));
  }
}

TEST_F(HostArrayTest, RefusedAppendLeavesTheListUnchanged) {
  for (int32_t key = 1; key <= 4; ++key) Append(key);
  struct Case {
    const char* what;
    standin::FaultOperation operation;
  };
  for (const Case row : {Case{"append refused", standin::FaultOperation::kAppend},
                         Case{"growth refused", standin::FaultOperation::kAllocation}}) {
    SCOPED_TRACE(row.what);
    standin::FailNth(row.operation, 1);
    const uint32_t capacity = header_.capacity;
    EXPECT_LT(AppendArrayRecord(&header_), 0);
    EXPECT_EQ(Keys(), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(header_.capacity, capacity);
  }
  Append(5);
  EXPECT_EQ(Keys(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(HostArrayTest, ListWithoutInitialBlockGetsOneOnFirstAppend) {
  FreeArray(&header_);
  standin::FailNth(standin::FaultOperation::kAllocation, 1);
  EXPECT_NE(InitArray(&header_, 50, sizeof(Record)), 0);
  EXPECT_EQ(header_.dataHandle, nullptr);
  Append(7);
  EXPECT_EQ(Keys(), std::vector<int32_t>{7});
  EXPECT_EQ(At(0).key, 0) << "the spare record of a new block is clear";
}

}  // namespace
