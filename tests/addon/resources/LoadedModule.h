// The built Tintaro module, loaded at run time as the host loads it and unloaded before the
// test program ends, and a fixture that makes it the active resource module for each test.
#pragma once
#include <gtest/gtest.h>
#include "addon/host/HostTypes.h"

struct LoadedModule {
  void* handle = nullptr;                 // Windows: the HMODULE; Linux: the dlopen handle
  HostModuleInstance instance = nullptr;  // Windows: the HMODULE; Linux: its resource table
  HostResModuleId resourceModule = kNoResourceModule;
};

// The module of this test program; its instance is null when loading failed (the reason went
// to the test output).
const LoadedModule& TintaroModule();

class ModuleResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  bool activated_ = false;
  HostResModuleId previous_ = kNoResourceModule;
};
