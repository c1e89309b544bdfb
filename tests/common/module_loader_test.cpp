// The one module loader: the built module by its path, a missing file, and a bare file name,
// which means the file in the current folder on both builds.
#include <filesystem>
#include <string>
#include <gtest/gtest.h>
#include "common/ModuleLoader.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(ModuleLoaderTest, TheBuiltModuleLoadsFromBesideTheProgramWithItsExports) {
  std::string error;
  const auto module = standin::LoadedModule::Load(standin::DefaultModulePath(), &error);
  ASSERT_NE(module, nullptr) << error;
  EXPECT_NE(module->Symbol("GetExportedFuncAddrs"), nullptr);
  EXPECT_NE(module->Symbol("SetImportedFuncAddrs"), nullptr);
  EXPECT_EQ(module->Symbol("NoSuchExport"), nullptr);
  EXPECT_NE(module->Instance(), nullptr);
}

TEST(ModuleLoaderTest, AMissingFileIsRefusedNamingIt) {
  const std::string path = (fs::temp_directory_path() / "no-such-module.bin").string();
  std::string error;
  EXPECT_EQ(standin::LoadedModule::Load(path, &error), nullptr);
  EXPECT_NE(error.find("cannot load " + path), std::string::npos) << error;
}

// The copy has a name found nowhere on the library path, so only the current folder has it.
TEST(ModuleLoaderTest, ABareFileNameLoadsTheFileInTheCurrentFolder) {
  const testsupport::ScratchFolder scratch("bare-name");
  const fs::path& folder = scratch.path();
  const std::string name = "bare-copy" + fs::path(standin::DefaultModulePath()).extension().string();
  fs::copy_file(standin::DefaultModulePath(), folder / name);
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  std::string error;
  auto module = standin::LoadedModule::Load(name, &error);
  fs::current_path(before);
  ASSERT_NE(module, nullptr) << error;
  EXPECT_NE(module->Symbol("GetExportedFuncAddrs"), nullptr);
  module.reset();
}

}  // namespace
