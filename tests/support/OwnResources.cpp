// The built module's resources taken as the add-on's own.
#include "tests/support/OwnResources.h"

#include <gtest/gtest.h>

#include "tests/support/BuiltModule.h"

namespace testsupport {
namespace {

HostModuleInstance BuiltInstance() {
  const standin::LoadedModule* module = BuiltModule();
  return module != nullptr ? module->Instance() : nullptr;
}

}  // namespace

OwnResources::OwnResources() : own_(BuiltInstance()) {
  EXPECT_TRUE(own_.Active()) << "the built module's resources cannot be added";
}

}  // namespace testsupport
