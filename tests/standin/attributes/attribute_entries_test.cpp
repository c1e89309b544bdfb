// The attribute entries over a bound database: what each does, the trace it leaves, fault
// injection and the objects attached to fetched materials.
#include <gtest/gtest.h>
#include <cstring>
#include <sstream>
#include "standin/attributes/AttributeEntries.h"
#include "standin/attributes/AttributeObject.h"
#include "standin/attributes/AttributeTrace.h"
#include "standin/base/StandinControl.h"
#include "tests/support/TraceLines.h"

namespace {

using standin::AttributeCall;

class AttributeEntriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::ResetFaults();
    standin::ClearAttributeTrace();
    standin::BindAttributeDatabase(&database);
    material = Record(kAttributeTypeMaterial, "RAL 5005");
    material.shininess = 300;
    database.Add(material);
    database.AddFill(1);
    database.AddFill(kFillKindSolid);
  }
  void TearDown() override {
    standin::BindAttributeDatabase(nullptr);
    standin::ResetFaults();
    EXPECT_EQ(standin::LiveCount(standin::kAttributeObjectCategory), 0);
  }

  static AttributeRecord Record(int32_t type, const char* name) {
    AttributeRecord record{};
    record.type = type;
    std::strcpy(record.name, name);
    return record;
  }
  static constexpr auto Call = &testsupport::TraceLine;

  standin::AttributeDatabase database;
  AttributeRecord material{};
  HostContext context = nullptr;
};

TEST_F(AttributeEntriesTest, CountDeliversTheNumberOfAttributesOfTheType) {
  int16_t count = -1;
  EXPECT_EQ(standin::EntryAttributeCount(context, kAttributeTypeFill, &count), 0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(standin::EntryAttributeCount(context, 9, &count), 0);
  EXPECT_EQ(count, 0);
  AttributeCall expected;
  expected.entry = kEntryAttributeCount;
  expected.type = kAttributeTypeFill;
  expected.count = 2;
  ASSERT_EQ(standin::AttributeTrace().size(), 2u);
  EXPECT_EQ(standin::AttributeTrace()[0], expected);
}

TEST_F(AttributeEntriesTest, SearchLeavesTheRecordSoThatGetFetchesTheMaterial) {
  database.Add(Record(kAttributeTypeMaterial, "RAL 6000"));
  AttributeRecord record = Record(kAttributeTypeMaterial, "RAL 6000");
  ASSERT_EQ(standin::EntryAttributeSearch(context, &record), 0);
  EXPECT_EQ(record.index, 1);
  ASSERT_EQ(standin::EntryAttributeGet(context, &record), 0);
  const AttributeRecord stored = database.Find(kAttributeTypeMaterial, 1).value();
  EXPECT_EQ(std::memcmp(&record, &stored, offsetof(AttributeRecord, object)), 0);
  ASSERT_NE(record.object, nullptr);
  EXPECT_EQ(standin::LiveCount(standin::kAttributeObjectCategory), 1);
  auto* object = dynamic_cast<standin::FetchedMaterialObject*>(record.object);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->index(), 1);
  delete record.object;
  EXPECT_EQ(standin::AttributeTrace(),
            (std::vector<AttributeCall>{Call(kEntryAttributeSearch, kAttributeTypeMaterial, 1, "RAL 6000", 0),
                                        Call(kEntryAttributeGet, kAttributeTypeMaterial, 1, "RAL 6000", 0)}));
}

TEST_F(AttributeEntriesTest, SearchForAnAbsentNameFailsAndLeavesTheRecord) {
  AttributeRecord record = Record(kAttributeTypeMaterial, "RAL 5005x");
  record.index = 3;
  EXPECT_EQ(standin::EntryAttributeSearch(context, &record), standin::kAttributeNotFound);
  EXPECT_EQ(record.index, 3);
  AttributeRecord wrongType = Record(kAttributeTypeFill, "RAL 5005");
  EXPECT_NE(standin::EntryAttributeSearch(context, &wrongType), 0);
}

TEST_F(AttributeEntriesTest, GetOfAFillAttachesNoObject) {
  AttributeRecord record{};
  record.type = kAttributeTypeFill;
  record.index = 1;
  ASSERT_EQ(standin::EntryAttributeGet(context, &record), 0);
  EXPECT_EQ(record.kind, kFillKindSolid);
  EXPECT_EQ(record.object, nullptr);
}

TEST_F(AttributeEntriesTest, GetOfAnAbsentIndexFailsAndLeavesTheRecord) {
  AttributeRecord record = Record(kAttributeTypeMaterial, "probe");
  record.index = 1;
  EXPECT_EQ(standin::EntryAttributeGet(context, &record), standin::kAttributeNotFound);
  EXPECT_STREQ(record.name, "probe");
  EXPECT_EQ(record.object, nullptr);
}

TEST_F(AttributeEntriesTest, CreateStoresTheNextIndexWithoutTheObject) {
  AttributeRecord record = Record(kAttributeTypeMaterial, "RAL 7000");
  standin::FetchedMaterialObject object(kAttributeTypeMaterial, 0);
  record.object = &object;
  ASSERT_EQ(standin::EntryAttributeCreate(context, &record, 0), 0);
  const std::optional<AttributeRecord> stored = database.Find(kAttributeTypeMaterial, 1);
  ASSERT_TRUE(stored.has_value());
  EXPECT_STREQ(stored->name, "RAL 7000");
  EXPECT_EQ(stored->object, nullptr);
  EXPECT_EQ(standin::AttributeTrace().back(), Call(kEntryAttributeCreate, kAttributeTypeMaterial, 1, "RAL 7000", 0));
}

TEST_F(AttributeEntriesTest, ModifyWritesOverTheAttributeItWasFetchedFrom) {
  AttributeRecord record = Record(kAttributeTypeMaterial, "RAL 5005");
  ASSERT_EQ(standin::EntryAttributeSearch(context, &record), 0);
  ASSERT_EQ(standin::EntryAttributeGet(context, &record), 0);
  record.shininess = 17;
  ASSERT_EQ(standin::EntryAttributeModify(context, &record, 0), 0);
  delete record.object;
  EXPECT_EQ(database.Find(kAttributeTypeMaterial, 0)->shininess, 17);
  EXPECT_EQ(database.Find(kAttributeTypeMaterial, 0)->object, nullptr);
  EXPECT_EQ(database.Count(kAttributeTypeMaterial), 1);
}

// Every entry asks the fault injection once; when told to fail it changes nothing.
TEST_F(AttributeEntriesTest, InjectedFaultFailsEachEntryWithoutEffect) {
  struct Case {
    const char* entry;
    HostResult (*call)(HostContext, AttributeRecord*);
  };
  const Case cases[] = {
      {"count", [](HostContext c, AttributeRecord* r) { return standin::EntryAttributeCount(c, r->type, &r->index); }},
      {"get", standin::EntryAttributeGet},
      {"create", [](HostContext c, AttributeRecord* r) { return standin::EntryAttributeCreate(c, r, 0); }},
      {"modify", [](HostContext c, AttributeRecord* r) { return standin::EntryAttributeModify(c, r, 0); }},
      {"search", standin::EntryAttributeSearch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    standin::ResetFaults();
    standin::FailNth(standin::FaultOperation::kEntry, 1);
    AttributeRecord record = Record(kAttributeTypeMaterial, "RAL 9999");
    record.shininess = 5;
    const AttributeRecord before = record;
    EXPECT_EQ(c.call(context, &record), standin::kAttributeInjectedFault);
    EXPECT_EQ(standin::Calls(standin::FaultOperation::kEntry), 1);
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
    EXPECT_EQ(database.Count(kAttributeTypeMaterial), 1);
    EXPECT_EQ(database.Find(kAttributeTypeMaterial, 0)->shininess, 300);
    EXPECT_EQ(standin::AttributeTrace().back().result, standin::kAttributeInjectedFault);
  }
  EXPECT_EQ(standin::AttributeTrace().size(), 5u);
}

TEST_F(AttributeEntriesTest, WithoutABoundDatabaseEveryEntryFails) {
  standin::BindAttributeDatabase(nullptr);
  AttributeRecord record = Record(kAttributeTypeMaterial, "RAL 5005");
  int16_t count = 9;
  EXPECT_EQ(standin::EntryAttributeSearch(context, &record), standin::kAttributeNoDatabase);
  EXPECT_EQ(standin::EntryAttributeGet(context, &record), standin::kAttributeNoDatabase);
  EXPECT_EQ(standin::EntryAttributeCount(context, kAttributeTypeFill, &count), standin::kAttributeNoDatabase);
  EXPECT_EQ(count, 9);
  EXPECT_EQ(record.object, nullptr);
}

TEST(AttributeTrace, PrintsTheFieldsOfEachCall) {
  AttributeCall search;
  search.entry = kEntryAttributeSearch;
  search.type = kAttributeTypeMaterial;
  search.index = 2;
  search.name = "RAL 1000";
  search.result = standin::kAttributeNotFound;
  std::ostringstream out;
  out << search;
  EXPECT_EQ(out.str(), "entry 96 type 6 index 2 name \"RAL 1000\" result 0x82a00001");
}

}  // namespace

namespace {

TEST(AttributeTrace, CallsGoUntracedWhileTracingIsOff) {
  standin::AttributeDatabase database;
  standin::BindAttributeDatabase(&database);
  standin::ClearAttributeTrace();
  int16_t count = -1;
  standin::TraceAttributeCalls(false);
  EXPECT_EQ(standin::EntryAttributeCount(nullptr, kAttributeTypeMaterial, &count), 0);
  EXPECT_TRUE(standin::AttributeTrace().empty());
  standin::TraceAttributeCalls(true);
  EXPECT_EQ(standin::EntryAttributeCount(nullptr, kAttributeTypeMaterial, &count), 0);
  EXPECT_EQ(standin::AttributeTrace().size(), 1u);
  standin::BindAttributeDatabase(nullptr);
}

}  // namespace
