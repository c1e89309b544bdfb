// Storage of the stand-in attribute database: indexes by type, exact-name search, renames.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <utility>
#include "standin/attributes/AttributeDatabase.h"
#include "standin/attributes/HostDefaults.h"

namespace {

using standin::AttributeDatabase;

AttributeRecord Named(int32_t type, const char* name) {
  AttributeRecord record{};
  record.type = type;
  std::strcpy(record.name, name);
  return record;
}

TEST(AttributeDatabase, IndexesCountFromZeroWithinEachType) {
  AttributeDatabase database;
  int16_t index = -1;
  ASSERT_EQ(database.Add(Named(kAttributeTypeMaterial, "A"), &index), 0);
  EXPECT_EQ(index, 0);
  ASSERT_EQ(database.AddFill(kFillKindSolid, &index), 0);
  EXPECT_EQ(index, 0);
  ASSERT_EQ(database.Add(Named(kAttributeTypeMaterial, "B"), &index), 0);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(database.Count(kAttributeTypeMaterial), 2);
  EXPECT_EQ(database.Count(kAttributeTypeFill), 1);
  EXPECT_EQ(database.Count(5), 0);
  ASSERT_TRUE(database.Find(kAttributeTypeMaterial, 1).has_value());
  EXPECT_STREQ(database.Find(kAttributeTypeMaterial, 1)->name, "B");
  EXPECT_EQ(database.Find(kAttributeTypeMaterial, 1)->index, 1);
  EXPECT_FALSE(database.Find(kAttributeTypeMaterial, 2).has_value());
  EXPECT_FALSE(database.Find(kAttributeTypeMaterial, -1).has_value());
  EXPECT_EQ(database.Find(kAttributeTypeFill, 0)->kind, kFillKindSolid);
  EXPECT_EQ(database.Types(), (std::vector<int32_t>{kAttributeTypeFill, kAttributeTypeMaterial}));
}

TEST(AttributeDatabase, SearchMatchesTypeAndExactName) {
  AttributeDatabase database;
  database.Add(Named(kAttributeTypeMaterial, "RAL 1000"));
  database.Add(Named(kAttributeTypeMaterial, "RAL 1001"));
  database.Add(Named(kAttributeTypeFill, "RAL 2000"));
  struct Case {
    int32_t type;
    const char* name;
    int32_t index;
  };
  const Case cases[] = {
      {kAttributeTypeMaterial, "RAL 1001", 1}, {kAttributeTypeMaterial, "RAL 1000", 0},
      {kAttributeTypeMaterial, "ral 1000", -1}, {kAttributeTypeMaterial, "RAL 100", -1},
      {kAttributeTypeMaterial, "RAL 1000 ", -1}, {kAttributeTypeMaterial, "RAL 2000", -1},
      {kAttributeTypeFill, "RAL 2000", 0},       {kAttributeTypeFill, "RAL 1000", -1},
      {kAttributeTypeMaterial, "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " of type " + std::to_string(c.type));
    EXPECT_EQ(database.Search(c.type, c.name), c.index);
  }
  // A name is its bytes up to the terminator: a text holding a NUL names nothing stored.
  EXPECT_EQ(database.Search(kAttributeTypeMaterial, std::string("RAL 1000\0", 9)), -1);
  EXPECT_EQ(database.Search(kAttributeTypeMaterial, std::string("RAL 1000\0x", 10)), -1);
}

TEST(AttributeDatabase, StoredCopyHasItsIndexAndNoObject) {
  AttributeDatabase database;
  database.Add(Named(kAttributeTypeMaterial, "first"));
  AttributeRecord record = Named(kAttributeTypeMaterial, "second");
  record.index = 77;
  HostAttributeObject object;
  record.object = &object;
  record.shininess = 123;
  ASSERT_EQ(database.Add(record), 0);
  const std::optional<AttributeRecord> stored = database.Find(kAttributeTypeMaterial, 1);
  EXPECT_EQ(stored->index, 1);
  EXPECT_EQ(stored->object, nullptr);
  EXPECT_EQ(stored->shininess, 123);
}

TEST(AttributeDatabase, NamesAreUniqueWithinAType) {
  AttributeDatabase database;
  ASSERT_EQ(database.Add(Named(kAttributeTypeMaterial, "same")), 0);
  EXPECT_EQ(database.Add(Named(kAttributeTypeMaterial, "same")), standin::kAttributeNameTaken);
  EXPECT_EQ(database.Count(kAttributeTypeMaterial), 1);
  EXPECT_EQ(database.Search(kAttributeTypeMaterial, "same"), 0);
  ASSERT_EQ(database.Add(Named(kAttributeTypeMaterial, "next")), 0);
  EXPECT_EQ(database.Search(kAttributeTypeMaterial, "next"), 1);
  EXPECT_EQ(database.Add(Named(kAttributeTypeFill, "same")), 0);
}

TEST(AttributeDatabase, ReplaceWritesOverByTypeAndIndexAndFollowsRenames) {
  AttributeDatabase database;
  database.Add(Named(kAttributeTypeMaterial, "old"));
  database.Add(Named(kAttributeTypeMaterial, "other"));
  AttributeRecord renamed = Named(kAttributeTypeMaterial, "new");
  renamed.index = 0;
  renamed.shininess = 9;
  ASSERT_EQ(database.Replace(renamed), 0);
  EXPECT_EQ(database.Search(kAttributeTypeMaterial, "old"), -1);
  EXPECT_EQ(database.Search(kAttributeTypeMaterial, "new"), 0);
  EXPECT_EQ(database.Find(kAttributeTypeMaterial, 0)->shininess, 9);

  AttributeRecord clash = Named(kAttributeTypeMaterial, "other");
  clash.index = 0;
  EXPECT_EQ(database.Replace(clash), standin::kAttributeNameTaken);
  EXPECT_STREQ(database.Find(kAttributeTypeMaterial, 0)->name, "new");

  AttributeRecord missing = Named(kAttributeTypeMaterial, "x");
  missing.index = 2;
  EXPECT_EQ(database.Replace(missing), standin::kAttributeNotFound);
  missing.type = kAttributeTypeFill;
  missing.index = 0;
  EXPECT_EQ(database.Replace(missing), standin::kAttributeNotFound);
}

// The name index finds a record again by the name it stores, through a table that grows and
// that a rename takes a name out of: every name must stay findable as the type grows past
// each room it had, after many renames have shifted other names back, in a copy and after
// the database itself is moved.
TEST(AttributeDatabase, SearchFindsEveryNameThroughGrowthRenamesCopiesAndMoves) {
  AttributeDatabase grown;
  constexpr int kCount = 3000;
  const auto name = [](int i, bool renamed) { return (renamed ? "renamed " : "RAL ") + std::to_string(i); };
  const auto isRenamed = [](int i) { return i % 3 == 1; };
  for (int i = 0; i < kCount; ++i) {
    ASSERT_EQ(grown.Add(Named(kAttributeTypeMaterial, name(i, false).c_str())), 0);
  }
  for (int i = kCount - 1; i >= 0; --i) {
    if (!isRenamed(i)) continue;
    AttributeRecord renamed = Named(kAttributeTypeMaterial, name(i, true).c_str());
    renamed.index = static_cast<int16_t>(i);
    ASSERT_EQ(grown.Replace(renamed), 0);
  }
  AttributeRecord full{};
  full.type = kAttributeTypeMaterial;
  std::memset(full.name, 'f', sizeof full.name);
  ASSERT_EQ(grown.Add(full), 0);
  const AttributeDatabase copy = grown;
  const AttributeDatabase moved = std::move(grown);
  for (const AttributeDatabase* database : {&copy, &moved}) {
    for (int i = 0; i < kCount; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(database->Search(kAttributeTypeMaterial, name(i, false)), isRenamed(i) ? -1 : i);
      EXPECT_EQ(database->Search(kAttributeTypeMaterial, name(i, true)), isRenamed(i) ? i : -1);
    }
    EXPECT_EQ(database->Search(kAttributeTypeMaterial, std::string(sizeof full.name, 'f')), kCount);
    EXPECT_EQ(database->Count(kAttributeTypeMaterial), kCount + 1);
  }
}

TEST(AttributeDatabase, NameEndsAtTheFieldEvenWithoutTerminator) {
  AttributeRecord record{};
  std::memset(record.name, 'n', sizeof record.name);
  record.kind = 0x41414141;  // bytes right after the field must not join the name
  EXPECT_EQ(standin::RecordName(record), std::string(sizeof record.name, 'n'));
}

TEST(AttributeDatabase, TypeHoldsAtMostThe16BitIndexRange) {
  AttributeDatabase database;
  for (int i = 0; i < 32767; ++i) ASSERT_EQ(database.AddFill(0), 0);
  EXPECT_EQ(database.AddFill(0), standin::kAttributeTypeFull);
  EXPECT_EQ(database.Count(kAttributeTypeFill), 32767);
}

}  // namespace

namespace {

TEST(HostDefaults, HoldFillsWithTheSolidOneAtIndex2AndMaterialsReferringToIt) {
  AttributeDatabase database;
  standin::AddHostDefaults(&database);
  ASSERT_GE(database.Count(kAttributeTypeFill), 3);
  int32_t firstSolid = -1;
  for (int32_t i = 0; i < database.Count(kAttributeTypeFill) && firstSolid < 0; ++i)
    if (database.Find(kAttributeTypeFill, i)->kind == kFillKindSolid) firstSolid = i;
  EXPECT_EQ(firstSolid, 2);
  ASSERT_GE(database.Count(kAttributeTypeMaterial), 1);
  for (const AttributeRecord& material : database.OfType(kAttributeTypeMaterial)) {
    SCOPED_TRACE(material.name);
    EXPECT_EQ(material.fillIndex, firstSolid);
    EXPECT_EQ(database.Search(kAttributeTypeMaterial, material.name), material.index);
  }
}

}  // namespace
