// Loading the module: LoadLibraryA on Windows, dlopen and its exported table on Linux.
#include "LoadedModule.h"
#include <cstdio>
#include "host/HostResources.h"
#include "host/HostResourceTable.h"

#if defined(_WIN32)
#  include "host/Win32.h"
#else
#  include <dlfcn.h>
#endif

namespace {

HostModuleInstance Load() {
#if defined(_WIN32)
  const HMODULE module = LoadLibraryA(TINTARO_BIN_DIR "/Tintaro.dll");
  if (module == nullptr) std::fprintf(stderr, "LoadLibraryA failed: %lu\n", GetLastError());
  return module;
#else
  void* module = dlopen(TINTARO_BIN_DIR "/Tintaro.so", RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    std::fprintf(stderr, "dlopen failed: %s\n", dlerror());
    return nullptr;
  }
  void* table = dlsym(module, HOST_RESOURCE_TABLE_SYMBOL);
  if (table == nullptr) std::fprintf(stderr, "no %s: %s\n", HOST_RESOURCE_TABLE_SYMBOL, dlerror());
  return table;
#endif
}

}  // namespace

const LoadedModule& TintaroModule() {
  // Stays loaded until the test program ends, as under the host.
  static const LoadedModule loaded = [] {
    LoadedModule m;
    m.instance = Load();
    if (m.instance != nullptr) m.resourceModule = AddResourceModule(m.instance);
    return m;
  }();
  return loaded;
}

void ModuleResourcesTest::SetUp() {
  ASSERT_NE(TintaroModule().instance, nullptr);
  ASSERT_NE(TintaroModule().resourceModule, kNoResourceModule);
  previous_ = SetActiveResourceModule(TintaroModule().resourceModule);
  activated_ = true;
}

void ModuleResourcesTest::TearDown() {
  if (activated_) SetActiveResourceModule(previous_);
}
