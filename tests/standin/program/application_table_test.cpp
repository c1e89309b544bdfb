// The host application's function table: exactly the entries the add-on uses, each working
// on the application's own state and database.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include "standin/attributes/AttributeTrace.h"
#include "standin/program/HostApplication.h"

namespace hosttest {
namespace {

using standin::host::HostApplication;

TEST(ApplicationTable, OffersTheEightEntriesAndNoOther) {
  standin::AttributeDatabase database;
  const HostApplication application(&database, "");
  const HostFunctionTable table = application.Table();
  const int offered[] = {kEntryRegisterMenu, kEntryInstallMenuHandler, kEntryEnvironment,
                         kEntryAttributeCount, kEntryAttributeGet, kEntryAttributeCreate,
                         kEntryAttributeModify, kEntryAttributeSearch};
  for (int number = 0; number < kHostFunctionCount; ++number) {
    const bool expected = std::find(std::begin(offered), std::end(offered), number) != std::end(offered);
    EXPECT_EQ(table.entries[number] != nullptr, expected) << "entry " << number;
  }
}

HostResult Handler(const void*) { return 0; }

TEST(ApplicationTable, EachEntryWorksOnTheApplication) {
  standin::AttributeDatabase database;
  HostApplication application(&database, "/help");
  const HostFunctionTable table = application.Table();
  const HostContext context = application.Context();

  MenuRegistration registration{};
  registration.menuTextList = 32500;
  EXPECT_EQ(HostEntryAt<kEntryRegisterMenu>(table)(&registration), 0);
  ASSERT_EQ(application.Registrations().size(), 1u);
  EXPECT_EQ(HostEntryAt<kEntryInstallMenuHandler>(table)(context, 32500, &Handler), 0);
  EXPECT_EQ(application.HandlerFor(32500), &Handler);
  const int32_t unknownRequest = 0;
  EXPECT_NE(HostEntryAt<kEntryEnvironment>(table)(context, unknownRequest, &unknownRequest, nullptr), 0);
  EXPECT_EQ(application.ContextsSeen(), (std::vector<HostContext>{context, context}));

  AttributeRecord record{};
  record.type = kAttributeTypeMaterial;
  std::strcpy(record.name, "RAL 1000");
  EXPECT_EQ(HostEntryAt<kEntryAttributeCreate>(table)(context, &record, 0), 0);
  int16_t count = 0;
  EXPECT_EQ(HostEntryAt<kEntryAttributeCount>(table)(context, kAttributeTypeMaterial, &count), 0);
  EXPECT_EQ(count, 1);
  AttributeRecord found{};
  found.type = kAttributeTypeMaterial;
  std::strcpy(found.name, "RAL 1000");
  EXPECT_EQ(HostEntryAt<kEntryAttributeSearch>(table)(context, &found), 0);
  EXPECT_EQ(HostEntryAt<kEntryAttributeGet>(table)(context, &found), 0);
  delete found.object;
  found.object = nullptr;
  EXPECT_EQ(HostEntryAt<kEntryAttributeModify>(table)(context, &found, 0), 0);
  const auto written = application.TakeWrittenMaterials();
  ASSERT_EQ(written.size(), 2u) << "the create and the modify are noted for the report";
  EXPECT_TRUE(written[0].created);
  EXPECT_FALSE(written[1].created);
  standin::ClearAttributeTrace();
}

}  // namespace
}  // namespace hosttest
