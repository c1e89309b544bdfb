// The built Tintaro module, loaded at run time as the host loads it, and a fixture that makes
// it the active resource module for each test.
#pragma once
#include <gtest/gtest.h>
#include "host/HostTypes.h"

struct LoadedModule {
  HostModuleInstance instance = nullptr;  // Windows: the HMODULE; Linux: its resource table
  HostResModuleId resourceModule = kNoResourceModule;
};

// Loads the module once per test program and adds it as a resource module; the instance is
// null when loading failed (the reason went to the test output).
const LoadedModule& TintaroModule();

class ModuleResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  bool activated_ = false;
  HostResModuleId previous_ = kNoResourceModule;
};
