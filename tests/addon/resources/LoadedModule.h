// The built Tintaro module, loaded at run time as the host loads it, and a fixture that
// makes its resources the active resource module for each test.
#pragma once
#include <gtest/gtest.h>
#include "addon/host/HostResources.h"

// The module's instance as the resource services take it (Windows: its HMODULE; Linux: its
// resource table); null when it could not be loaded (the current test fails, saying why).
HostModuleInstance TintaroInstance();

class ModuleResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  HostResModuleId module_ = kNoResourceModule;
  HostResModuleId previous_ = kNoResourceModule;
};
