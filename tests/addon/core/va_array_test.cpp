// VAArray: index checks at the bounds, push order, refused pushes and the Delete bounds.
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <gtest/gtest.h>
#include "addon/core/RalData.h"
#include "addon/core/VAArray.h"
#include "tests/addon/core/ListFixture.h"

namespace {

RalData Colour(int32_t r, const char* name) {
  RalData colour{r, r + 1, r + 2, {}};
  std::strncpy(colour.name, name, RalData::kNameSize - 1);
  return colour;
}

// A list holding `count` 16-bit records 10, 20, 30, ...
void Fill(VAArray<short>* list, int count) {
  for (int i = 1; i <= count; ++i) list->Push(static_cast<short>(10 * i));
}

void ExpectIllegalIndex(const VAIllegalIndexException& error, const char* message, uint32_t line) {
  EXPECT_EQ(error.GetID(), -50);
  EXPECT_STREQ(error.GetDescription(), "Illegal index in Korvenal Virtual Array.");
  EXPECT_STREQ(error.GetMessage(), message);
  EXPECT_STREQ(error.GetFileName(), "VAArray.h");
  EXPECT_EQ(error.GetLine(), line);
  EXPECT_EQ(error.GetSource(), nullptr);
}

using VAArrayTest = ListTest;

struct IndexCase {
  const char* what;
  int count;
  uint32_t index;
  bool valid;
};

TEST_F(VAArrayTest, IndexIsCheckedAgainstBothBounds) {
  const IndexCase cases[] = {
      {"0 on a list of 3", 3, 0, false},
      {"count + 1", 3, 4, false},
      {"1", 3, 1, true},
      {"count", 3, 3, true},
      {"1 on an empty list", 0, 1, false},
      {"0 on an empty list", 0, 0, false},
      {"negative 16-bit position widened", 3, static_cast<uint32_t>(int32_t{int16_t{-1}}), false},
      {"most negative 16-bit position", 3, static_cast<uint32_t>(int32_t{INT16_MIN}), false},
  };
  for (const IndexCase& row : cases) {
    SCOPED_TRACE(row.what);
    VAArray<short> list(50);
    Fill(&list, row.count);
    if (row.valid) {
      EXPECT_EQ(*list[row.index], static_cast<short>(10 * row.index));
    } else {
      try {
        (void)list[row.index];
        ADD_FAILURE() << "index " << row.index << " was accepted";
      } catch (const VAIllegalIndexException& error) {
        ExpectIllegalIndex(error, "VA::operator[]: wrong index", 332);
      }
    }
    EXPECT_EQ(list.GetCount(), static_cast<uint32_t>(row.count));
  }
}

TEST_F(VAArrayTest, DestructionDeletesTheRecordsBeforeFreeingTheArray) {
  const int32_t before = standin::ArraysFreedHoldingRecords();
  {
    VAArray<RalData> list(50);
    list.Push(Colour(1, "RAL 1000"));
    list.Push(Colour(2, "RAL 2000"));
  }
  EXPECT_EQ(standin::ArraysFreedHoldingRecords(), before);
}

TEST_F(VAArrayTest, ThreePushesKeepPushOrder) {
  VAArray<RalData> list(50);
  const RalData colours[] = {Colour(1, "RAL 1000"), Colour(2, "RAL 2000"), Colour(3, "RAL 3000")};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list.Push(colours[i]), i + 1);
  ASSERT_EQ(list.GetCount(), 3u);
  for (uint32_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(std::memcmp(list[i], &colours[i - 1], sizeof(RalData)), 0) << "record " << i;
  }
}

TEST_F(VAArrayTest, ListStartsEmptyWithSparePositionZeroed) {
  VAArray<RalData> list(50);
  EXPECT_EQ(list.GetCount(), 0u);
  // Position 0 is no element but must have been cleared by the list.
  list.Push(Colour(7, "RAL 7000"));
  const RalData* spare = list[1] - 1;
  const RalData zero{};
  EXPECT_EQ(std::memcmp(spare, &zero, sizeof(RalData)), 0);
}

// The list's fields follow its table of virtual operations: the manager's header, then a
// word of its own that nothing reads but that must not be left as it was found.
TEST_F(VAArrayTest, TheWordAfterTheManagersHeaderIsZeroedAtConstruction) {
  constexpr size_t kSpareOffset = sizeof(void*) + sizeof(HostArrayHeader);
  static_assert(sizeof(VAArray<short>) == kSpareOffset + sizeof(uint32_t));
  alignas(VAArray<short>) unsigned char storage[sizeof(VAArray<short>)];
  std::memset(storage, 0xA5, sizeof storage);
  auto* list = new (storage) VAArray<short>(50);
  uint32_t spare = 0xFFFFFFFFu;
  std::memcpy(&spare, storage + kSpareOffset, sizeof spare);
  EXPECT_EQ(spare, 0u);
  list->~VAArray();
}

TEST_F(VAArrayTest, RefusedPushRaisesOutOfMemoryAndKeepsCount) {
  VAArray<short> list(50);
  Fill(&list, 2);
  standin::FailNth(standin::FaultOperation::kAppend, 1);
  try {
    list.Push(99);
    FAIL() << "the refused push went through";
  } catch (const BMOutOfMemoryException& error) {
    EXPECT_EQ(error.GetID(), -108);
    EXPECT_STREQ(error.GetDescription(), "Korvenal memory manager out of memory.");
    EXPECT_STREQ(error.GetMessage(), "VA::Push: cannot allocate the needed memory!");
    EXPECT_EQ(error.GetLine(), 441u);
    EXPECT_STREQ(error.GetFileName(), "VAArray.h");
  }
  EXPECT_EQ(list.GetCount(), 2u);
  EXPECT_EQ(list.Push(30), 3) << "the list works on after a refusal";
}

TEST_F(VAArrayTest, FailedGrowthRaisesOutOfMemoryAndKeepsRecords) {
  VAArray<short> list(2);
  Fill(&list, 2);
  standin::FailNth(standin::FaultOperation::kAllocation, 1);  // the growth of the full block
  EXPECT_THROW(list.Push(30), BMOutOfMemoryException);
  ASSERT_EQ(list.GetCount(), 2u);
  EXPECT_EQ(*list[1], 10);
  EXPECT_EQ(*list[2], 20);
}

struct DeleteCase {
  const char* what;
  int count;
  uint32_t first;
  uint32_t number;
  bool valid;
};

TEST_F(VAArrayTest, DeleteChecksItsRange) {
  const DeleteCase cases[] = {
      {"Delete(1, 0) on an empty list", 0, 1, 0, true},
      {"Delete(count + 1, 0)", 3, 4, 0, true},
      {"Delete(1, count)", 3, 1, 3, true},
      {"Delete(0, 0)", 3, 0, 0, false},
      {"Delete(count + 2, 0)", 3, 5, 0, false},
      {"Delete(1, count + 1)", 3, 1, 4, false},
      {"Delete(1, 1) on an empty list", 0, 1, 1, false},
      // first + count wraps to 1 in 32 bits and must not pass the check.
      {"Delete(2, 0xFFFFFFFF) on a list of 1", 1, 2, 0xFFFFFFFFu, false},
      {"Delete(1, 0xFFFFFFFF) on a list of 1", 1, 1, 0xFFFFFFFFu, false},
      {"Delete(0xFFFFFFFF, 2) on a list of 1", 1, 0xFFFFFFFFu, 2, false},
  };
  for (const DeleteCase& row : cases) {
    SCOPED_TRACE(row.what);
    VAArray<short> list(50);
    Fill(&list, row.count);
    if (row.valid) {
      EXPECT_NO_THROW(list.Delete(row.first, row.number));
      EXPECT_EQ(list.GetCount(), static_cast<uint32_t>(row.count) - row.number);
    } else {
      try {
        list.Delete(row.first, row.number);
        ADD_FAILURE() << "the range was accepted";
      } catch (const VAIllegalIndexException& error) {
        ExpectIllegalIndex(error, "VA::Delete: wrong index", 530);
      }
      EXPECT_EQ(list.GetCount(), static_cast<uint32_t>(row.count)) << "list changed";
    }
  }
}

int32_t ByName(const void* a, const void* b) {
  return std::strcmp(static_cast<const RalData*>(a)->name, static_cast<const RalData*>(b)->name);
}

TEST_F(VAArrayTest, SortOrdersRecordsInPlace) {
  VAArray<RalData> list(50);
  for (const char* name : {"RAL 5002", "RAL 1000", "RAL 3020", "RAL 1000"}) list.Push(Colour(0, name));
  EXPECT_EQ(list.Sort(ByName), 0);
  const char* expected[] = {"RAL 1000", "RAL 1000", "RAL 3020", "RAL 5002"};
  for (uint32_t i = 1; i <= 4; ++i) EXPECT_STREQ(list[i]->name, expected[i - 1]) << "record " << i;
}

}  // namespace
