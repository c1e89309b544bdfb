// Loading the module for the whole test program: LoadLibraryA on Windows, dlopen and its
// exported table on Linux; unloading it at the end, as the host does before it exits.
#include "LoadedModule.h"
#include <cstdio>
#include "addon/host/HostResources.h"
#include "addon/host/HostResourceTable.h"

#if defined(_WIN32)
#  include "addon/host/Win32.h"
#else
#  include <dlfcn.h>
#endif

namespace {

LoadedModule loaded;

void Load() {
#if defined(_WIN32)
  const HMODULE module = LoadLibraryA(TINTARO_BIN_DIR "/Tintaro.dll");
  if (module == nullptr) std::fprintf(stderr, "LoadLibraryA failed: %lu\n", GetLastError());
  loaded.handle = module;
  loaded.instance = module;
#else
  loaded.handle = dlopen(TINTARO_BIN_DIR "/Tintaro.so", RTLD_NOW | RTLD_LOCAL);
  if (loaded.handle == nullptr) {
    std::fprintf(stderr, "dlopen failed: %s\n", dlerror());
    return;
  }
  loaded.instance = dlsym(loaded.handle, HOST_RESOURCE_TABLE_SYMBOL);
  if (loaded.instance == nullptr) {
    std::fprintf(stderr, "no %s: %s\n", HOST_RESOURCE_TABLE_SYMBOL, dlerror());
  }
#endif
  if (loaded.instance != nullptr) loaded.resourceModule = AddResourceModule(loaded.instance);
}

// The module's own detach code runs while the host's services are still there.
void Unload() {
  if (loaded.resourceModule != kNoResourceModule) RemoveResourceModule(loaded.resourceModule);
  if (loaded.handle != nullptr) {
#if defined(_WIN32)
    FreeLibrary(static_cast<HMODULE>(loaded.handle));
#else
    dlclose(loaded.handle);
#endif
  }
  loaded = LoadedModule{};
}

class ModuleEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { Load(); }
  void TearDown() override { Unload(); }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);

}  // namespace

const LoadedModule& TintaroModule() { return loaded; }

void ModuleResourcesTest::SetUp() {
  ASSERT_NE(TintaroModule().instance, nullptr);
  ASSERT_NE(TintaroModule().resourceModule, kNoResourceModule);
  previous_ = SetActiveResourceModule(TintaroModule().resourceModule);
  activated_ = true;
}

void ModuleResourcesTest::TearDown() {
  if (activated_) SetActiveResourceModule(previous_);
}
