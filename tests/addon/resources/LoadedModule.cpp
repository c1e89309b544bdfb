// The module's resources registered with the stand-in's resource services for each test.
#include "LoadedModule.h"
#include "addon/host/HostResources.h"
#include "tests/support/BuiltModule.h"

HostModuleInstance TintaroInstance() {
  const standin::LoadedModule* module = testsupport::BuiltModule();
  return module != nullptr ? module->Instance() : nullptr;
}

void ModuleResourcesTest::SetUp() {
  ASSERT_NE(TintaroInstance(), nullptr);
  module_ = AddResourceModule(TintaroInstance());
  ASSERT_NE(module_, kNoResourceModule);
  previous_ = SetActiveResourceModule(module_);
}

void ModuleResourcesTest::TearDown() {
  if (module_ == kNoResourceModule) return;
  SetActiveResourceModule(previous_);
  RemoveResourceModule(module_);
}
