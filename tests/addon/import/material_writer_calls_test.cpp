// The material writer's host calls, asserted from the stand-in's trace: search, fetch of an
// existing material, the type-4 search once per loaded module, then modify or create.
#include "tests/addon/import/MaterialWriterFixture.h"
#include "addon/core/Errors.h"
#include "addon/state/HostEntries.h"

namespace {

// What the modify entry received: the fetched object still attached and alive.
HostAttributeObject* objectAtModify = nullptr;
int32_t liveObjectsAtModify = -1;
HostResult ModifyNotingTheObject(HostContext context, AttributeRecord* record, int32_t reserved) {
  objectAtModify = record->object;
  liveObjectsAtModify = standin::LiveCount(standin::kAttributeObjectCategory);
  return standin::EntryAttributeModify(context, record, reserved);
}

TEST_F(MaterialWriterTest, FetchedObjectIsDeletedAfterTheModifyNotBefore) {
  StoreMaterial("RAL 3000");
  objectAtModify = nullptr;
  liveObjectsAtModify = -1;
  SetHostEntry<kEntryAttributeModify>(&Module().tableCopy, &ModifyNotingTheObject);
  Write({Colour(1, 2, 3, "RAL 3000")}, {1});
  EXPECT_NE(objectAtModify, nullptr);
  EXPECT_EQ(liveObjectsAtModify, 1);
  // TearDown proves it was deleted afterwards.
}

TEST_F(MaterialWriterTest, NewMaterialIsSearchedThenCreatedAfterTheType4Search) {
  AddFills({1, kFillKindSolid});
  Write({Colour(1, 2, 3, "RAL 1000")}, {1});
  EXPECT_EQ(Trace(), (Calls{NotFound("RAL 1000"), Counted(2), FillFetched(0), FillFetched(1), Created("RAL 1000", 0)}));
  EXPECT_EQ(CachedType4Index(), 1);
}

TEST_F(MaterialWriterTest, ExistingMaterialIsFetchedThenModifiedAndItsObjectDeleted) {
  StoreMaterial("RAL 2000");
  StoreMaterial("RAL 3000");
  Write({Colour(1, 2, 3, "RAL 3000")}, {1});
  EXPECT_EQ(Trace(), (Calls{Found("RAL 3000", 1), Fetched("RAL 3000", 1), Counted(0), Modified("RAL 3000", 1)}));
  EXPECT_EQ(database.Count(kAttributeTypeMaterial), 2);
}

TEST_F(MaterialWriterTest, Type4SearchRunsOncePerLoadedModule) {
  AddFills({kFillKindSolid});
  Write({Colour(1, 2, 3, "A"), Colour(4, 5, 6, "B")}, {1, 2});
  EXPECT_EQ(Trace(), (Calls{NotFound("A"), Counted(1), FillFetched(0), Created("A", 0), NotFound("B"), Created("B", 1)}));

  // A later import reuses the index even though the fills changed since.
  AttributeRecord moved = *database.Find(kAttributeTypeFill, 0);
  moved.kind = 1;
  ASSERT_EQ(database.Replace(moved), 0);
  AddFills({1, kFillKindSolid});
  standin::ClearAttributeTrace();
  Write({Colour(1, 2, 3, "C")}, {1});
  EXPECT_EQ(Trace(), (Calls{NotFound("C"), Created("C", 2)}));
  EXPECT_EQ(database.Find(kAttributeTypeMaterial, 2)->fillIndex, 0);
}

// The lowest kind-3 index wins, later fills are never fetched, and a failed fetch is
// skipped even when its record reads kind 3.
HostResult FillingFetchThatFails(HostContext context, AttributeRecord* record) {
  const HostResult result = standin::EntryAttributeGet(context, record);
  return record->type == kAttributeTypeFill && record->index == 1 ? 1 : result;
}

TEST_F(MaterialWriterTest, Type4SearchTakesTheFirstFetchedSolidFill) {
  struct Case {
    const char* what;
    std::vector<int32_t> kinds;
    bool fetchOfIndex1Fails;
    int16_t index;
    int16_t fetched;  // fills 0 .. fetched - 1 are fetched, in order
  };
  const Case cases[] = {
      {"no fills", {}, false, 0, 0},
      {"no solid fill", {0, 1, 2}, false, 0, 3},
      {"solid first", {3, 3}, false, 0, 1},
      {"solids at 2 and 5", {0, 1, 3, 1, 2, 3}, false, 2, 3},
      {"failed fetch of a solid", {0, 3, 3}, true, 2, 3},
      {"failed fetch of the only solid", {0, 3, 1}, true, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    database = standin::AttributeDatabase();
    SetUp();
    AddFills(c.kinds);
    if (c.fetchOfIndex1Fails)
      SetHostEntry<kEntryAttributeGet>(&Module().tableCopy, &FillingFetchThatFails);

    Write({Colour(1, 2, 3, "RAL 1000")}, {1});
    Calls expected{NotFound("RAL 1000"), Counted(static_cast<int16_t>(c.kinds.size()))};
    for (int16_t i = 0; i < c.fetched; ++i) expected.push_back(FillFetched(i));
    expected.push_back(Created("RAL 1000", 0));
    EXPECT_EQ(Trace(), expected);
    EXPECT_EQ(CachedType4Index(), c.index);
    EXPECT_EQ(database.Find(kAttributeTypeMaterial, 0)->fillIndex, c.index);
  }
}

HostResult NegativeCount(HostContext, int32_t, int16_t* count) {
  *count = -2;
  return 0;
}

TEST_F(MaterialWriterTest, NegativeCountSearchesNothingAndIsNotRepeated) {
  AddFills({kFillKindSolid});
  SetHostEntry<kEntryAttributeCount>(&Module().tableCopy, &NegativeCount);
  Write({Colour(1, 2, 3, "A"), Colour(1, 2, 3, "B")}, {1, 2});
  EXPECT_EQ(Trace(), (Calls{NotFound("A"), Created("A", 0), NotFound("B"), Created("B", 1)}));
  EXPECT_EQ(CachedType4Index(), 0);
}

TEST_F(MaterialWriterTest, FailedCountSearchesNothingAndIsNotRepeated) {
  AddFills({kFillKindSolid});
  standin::FailNth(standin::FaultOperation::kEntry, 2);  // search, then count
  Write({Colour(1, 2, 3, "A"), Colour(1, 2, 3, "B")}, {1, 2});
  standin::AttributeCall failedCount = Counted(0);
  failedCount.result = standin::kAttributeInjectedFault;
  EXPECT_EQ(Trace(), (Calls{NotFound("A"), failedCount, Created("A", 0), NotFound("B"), Created("B", 1)}));
  EXPECT_EQ(CachedType4Index(), 0);
}

TEST_F(MaterialWriterTest, EmptySelectionMakesNoHostCall) {
  AddFills({kFillKindSolid});
  Write({Colour(1, 2, 3, "A")}, {});
  EXPECT_TRUE(Trace().empty());
  EXPECT_EQ(CachedType4Index(), -1);
}

TEST_F(MaterialWriterTest, SameNameTwiceCreatesThenModifies) {
  Write({Colour(255, 0, 0, "Twin"), Colour(0, 0, 255, "Twin")}, {1, 2});
  EXPECT_EQ(Trace(), (Calls{NotFound("Twin"), Counted(0), Created("Twin", 0), Found("Twin", 0), Fetched("Twin", 0),
                            Modified("Twin", 0)}));
  ASSERT_EQ(database.Count(kAttributeTypeMaterial), 1);
  EXPECT_EQ(database.Find(kAttributeTypeMaterial, 0)->surfaceRgb[0], 0.0);
  EXPECT_EQ(database.Find(kAttributeTypeMaterial, 0)->surfaceRgb[2], 1.0);
}

TEST_F(MaterialWriterTest, SelectionOrderIsWriteOrderAndFailuresDoNotStopIt) {
  StoreMaterial("B");
  standin::FailNth(standin::FaultOperation::kEntry, 3);  // the first create: "A" is not found, counted, then created
  Write({Colour(1, 1, 1, "A"), Colour(2, 2, 2, "B"), Colour(3, 3, 3, "C")}, {3, 1, 2});
  standin::AttributeCall failedCreate = Created("C", -1);
  failedCreate.result = standin::kAttributeInjectedFault;
  EXPECT_EQ(Trace(), (Calls{NotFound("C"), Counted(0), failedCreate, NotFound("A"), Created("A", 1), Found("B", 0),
                            Fetched("B", 0), Modified("B", 0)}));
}

TEST_F(MaterialWriterTest, BadSelectionEntryRaisesAndNothingAfterItIsWritten) {
  struct Case {
    const char* what;
    std::vector<short> selection;
    Calls before;
  };
  const Case cases[] = {
      {"past the end", {1, 3, 2}, {NotFound("A"), Counted(0), Created("A", 0)}},
      {"zero", {0, 1}, {}},
      {"negative", {2, -1, 1}, {NotFound("B"), Counted(0), Created("B", 0)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    database = standin::AttributeDatabase();
    SetUp();
    EXPECT_THROW(Write({Colour(1, 1, 1, "A"), Colour(2, 2, 2, "B")}, c.selection), VAIllegalIndexException);
    EXPECT_EQ(Trace(), c.before);
    EXPECT_EQ(database.Count(kAttributeTypeMaterial), static_cast<int32_t>(c.before.size() / 3));
  }
}

TEST_F(MaterialWriterTest, WithAllEntriesNullEveryCallReportsTheMissingFunction) {
  Module().tableCopy = HostFunctionTable{};
  AttributeRecord record{};
  int16_t count = 7;
  EXPECT_EQ(HostAttributeCount(kAttributeTypeFill, &count), ErrHostFunctionMissing);
  EXPECT_EQ(HostAttributeGet(&record), ErrHostFunctionMissing);
  EXPECT_EQ(HostAttributeCreate(&record, 0), ErrHostFunctionMissing);
  EXPECT_EQ(HostAttributeModify(&record, 0), ErrHostFunctionMissing);
  EXPECT_EQ(HostAttributeSearch(&record), ErrHostFunctionMissing);
  EXPECT_EQ(count, 7);
  EXPECT_EQ(static_cast<uint32_t>(ErrHostFunctionMissing), 0x81060387u);

  Write({Colour(1, 1, 1, "A")}, {1});
  EXPECT_TRUE(Trace().empty());
  EXPECT_EQ(database.Count(kAttributeTypeMaterial), 0);
  EXPECT_EQ(CachedType4Index(), 0);
}

// Without the mend, modify would write a record that never held the stored material over it.
TEST_F(MaterialWriterTest, FailedFetchOfAFoundMaterialLeavesItUntouched) {
  const AttributeRecord stored = StoreMaterial("RAL 4000");
  standin::FailNth(standin::FaultOperation::kEntry, 2);  // the fetch right after the search
  Write({Colour(9, 9, 9, "RAL 4000"), Colour(1, 1, 1, "RAL 4001")}, {1, 2});
  standin::AttributeCall failedFetch = Line(kEntryAttributeGet, kAttributeTypeMaterial, 0, "RAL 4000",
                                            standin::kAttributeInjectedFault);
  EXPECT_EQ(Trace(), (Calls{Found("RAL 4000", 0), failedFetch, Counted(0), NotFound("RAL 4001"),
                            Created("RAL 4001", 1)}));
  const AttributeRecord after = database.Find(kAttributeTypeMaterial, 0).value();
  EXPECT_EQ(std::memcmp(&after, &stored, sizeof stored), 0);
}

HostResult AttachingFetchThatFails(HostContext context, AttributeRecord* record) {
  standin::EntryAttributeGet(context, record);
  return 1;
}

TEST_F(MaterialWriterTest, ObjectAttachedByAFailedFetchIsDeleted) {
  const AttributeRecord stored = StoreMaterial("RAL 4000");
  SetHostEntry<kEntryAttributeGet>(&Module().tableCopy, &AttachingFetchThatFails);
  Write({Colour(9, 9, 9, "RAL 4000")}, {1});
  EXPECT_EQ(Trace(), (Calls{Found("RAL 4000", 0), Fetched("RAL 4000", 0), Counted(0)}));
  const AttributeRecord after = database.Find(kAttributeTypeMaterial, 0).value();
  EXPECT_EQ(std::memcmp(&after, &stored, sizeof stored), 0);
  // TearDown proves the object was deleted.
}

TEST_F(MaterialWriterTest, EveryFetchedObjectIsDeletedExactlyOnce) {
  StoreMaterial("A");
  StoreMaterial("B");
  Write({Colour(1, 1, 1, "A"), Colour(2, 2, 2, "B"), Colour(3, 3, 3, "C")}, {1, 2, 1, 3, 2});
  EXPECT_EQ(standin::LiveCount(standin::kAttributeObjectCategory), 0);
  int fetches = 0;
  for (const standin::AttributeCall& call : Trace()) fetches += call.entry == kEntryAttributeGet;
  EXPECT_EQ(fetches, 4);
}

}  // namespace
