// Loading the built module on first use; a test environment unloads it after the last test,
// while the host's services are all still there for its process detach.
#include "tests/support/BuiltModule.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace testsupport {
namespace {

std::unique_ptr<standin::LoadedModule>& Loaded() {
  static std::unique_ptr<standin::LoadedModule> module;
  return module;
}

class UnloadAtEnd : public ::testing::Environment {
 public:
  void TearDown() override { Loaded().reset(); }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new UnloadAtEnd);

}  // namespace

const standin::LoadedModule* BuiltModule() {
  if (Loaded() == nullptr) {
    std::string error;
    Loaded() = standin::LoadedModule::Load(standin::DefaultModulePath(), &error);
    EXPECT_NE(Loaded(), nullptr) << error;
  }
  return Loaded().get();
}

}  // namespace testsupport
