// One loaded add-on module with the stand-in host application's entries, for driving the
// life cycle call by call.
#pragma once
#include <string>
#include <gtest/gtest.h>
#include "common/ModuleLoader.h"
#include "standin/attributes/AttributeDatabase.h"
#include "standin/attributes/HostDefaults.h"
#include "standin/base/StandinControl.h"
#include "standin/program/AddOnSession.h"
#include "standin/program/HostApplication.h"
#include "standin/toolkit/FileDialogScript.h"

namespace shelltest {

constexpr HostResult kImportsNotSet = static_cast<HostResult>(0x81060001u);
constexpr HostResult kFunctionMissing = static_cast<HostResult>(0x81060387u);
constexpr const char* kHelpFolder = "host/Help";

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() : application_(&database_, kHelpFolder) { standin::AddHostDefaults(&database_); }

  void SetUp() override {
    standin::ClearDebugOutputs();
    standin::ClearHelpLocations();
    std::string error;
    ASSERT_TRUE(session_.Load(standin::DefaultModulePath(), &error)) << error;
    session_.FetchExports(&exports_);
  }
  void TearDown() override {
    session_.Unload();
    EXPECT_TRUE(session_.Errors().empty());
    standin::ClearHelpLocations();
    EXPECT_TRUE(standin::LiveObjects().empty()) << ::testing::PrintToString(standin::LiveObjects());
  }

  // The application's table with entry `number` null.
  HostFunctionTable TableWithout(int number) const {
    HostFunctionTable table = application_.Table();
    table.entries[number] = nullptr;
    return table;
  }

  standin::AttributeDatabase database_;
  standin::host::HostApplication application_;
  standin::host::AddOnSession session_;
  AddOnFunctionTable exports_{};
};

}  // namespace shelltest
