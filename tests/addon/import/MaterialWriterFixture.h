// A fresh material writer over the stand-in attribute database: the host application's
// table in the module's table copy, the type-4 search not yet run, and builders of the trace lines
// the writer's host calls leave.
#pragma once
#include <gtest/gtest.h>
#include <cstring>
#include <vector>
#include "addon/core/VAArray.h"
#include "addon/import/MaterialWriter.h"
#include "addon/import/MaterialWriterState.h"
#include "addon/state/ModuleState.h"
#include "standin/attributes/AttributeEntries.h"
#include "standin/attributes/AttributeObject.h"
#include "standin/attributes/AttributeTrace.h"
#include "standin/base/StandinControl.h"
#include "standin/program/HostApplication.h"
#include "tests/support/TraceLines.h"

class MaterialWriterTest : public ::testing::Test {
 protected:
  using Calls = std::vector<standin::AttributeCall>;

  void SetUp() override {
    ForgetType4IndexSearch();
    Module().tableCopy = application.Table();
    Module().importsSet = true;
    standin::BindAttributeDatabase(&database);
    standin::ResetFaults();
    standin::ClearAttributeTrace();
  }
  void TearDown() override {
    EXPECT_EQ(standin::LiveCount(standin::kAttributeObjectCategory), 0);
    standin::BindAttributeDatabase(nullptr);
    standin::ResetFaults();
    Module().tableCopy = HostFunctionTable{};
    Module().importsSet = false;
    ForgetType4IndexSearch();
  }

  static RalData Colour(int32_t r, int32_t g, int32_t b, const char* name) {
    RalData colour{r, g, b, {}};
    std::strcpy(colour.name, name);
    return colour;
  }

  // Runs WriteMaterials over lists built from `colours` and `selection`.
  static void Write(const std::vector<RalData>& colours, const std::vector<short>& selection) {
    VAArray<RalData> colourList(50);
    for (const RalData& colour : colours) colourList.Push(colour);
    VAArray<short> selectionList(50);
    for (const short position : selection) selectionList.Push(position);
    WriteMaterials(&colourList, &selectionList);
  }

  // Stores a material of that name whose every other byte is set, and returns it.
  AttributeRecord StoreMaterial(const char* name) {
    AttributeRecord record;
    auto* bytes = reinterpret_cast<uint8_t*>(&record);
    for (size_t i = 0; i < sizeof record; ++i) bytes[i] = static_cast<uint8_t>(0x5A + i * 13);
    record.type = kAttributeTypeMaterial;
    std::strcpy(record.name, name);
    record.object = nullptr;
    int16_t index = 0;
    EXPECT_EQ(database.Add(record, &index), 0);
    return database.Find(kAttributeTypeMaterial, index).value();
  }
  void AddFills(const std::vector<int32_t>& kinds) {
    for (const int32_t kind : kinds) ASSERT_EQ(database.AddFill(kind), 0);
  }

  static Calls Trace() { return standin::AttributeTrace(); }

  static constexpr auto Line = &testsupport::TraceLine;
  static standin::AttributeCall Found(const char* name, int16_t index) {
    return Line(kEntryAttributeSearch, kAttributeTypeMaterial, index, name, 0);
  }
  static standin::AttributeCall NotFound(const char* name) {
    return Line(kEntryAttributeSearch, kAttributeTypeMaterial, 0, name, standin::kAttributeNotFound);
  }
  static standin::AttributeCall Fetched(const char* name, int16_t index) {
    return Line(kEntryAttributeGet, kAttributeTypeMaterial, index, name, 0);
  }
  static standin::AttributeCall Counted(int16_t count) {
    standin::AttributeCall call;
    call.entry = kEntryAttributeCount;
    call.type = kAttributeTypeFill;
    call.count = count;
    return call;
  }
  // A fill stored by AddFill is named after its index.
  static standin::AttributeCall FillFetched(int16_t index) {
    return Line(kEntryAttributeGet, kAttributeTypeFill, index, ("Fill " + std::to_string(index)).c_str(), 0);
  }
  static standin::AttributeCall Created(const char* name, int16_t index) {
    return Line(kEntryAttributeCreate, kAttributeTypeMaterial, index, name, 0);
  }
  static standin::AttributeCall Modified(const char* name, int16_t index) {
    return Line(kEntryAttributeModify, kAttributeTypeMaterial, index, name, 0);
  }

  standin::AttributeDatabase database;
  standin::host::HostApplication application{&database, ""};
};
