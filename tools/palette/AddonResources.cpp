// Windows: the DLL as a data file, whose resources the host's resource service reads.
// Linux: the shared object and the resource table it exports under one known name.
#include "tools/palette/AddonResources.h"

#include "host/HostResourceTable.h"
#include "host/HostResources.h"
#include "shell/ModuleState.h"

#if defined(_WIN32)
#  include "host/Win32.h"
#else
#  include <dlfcn.h>
#  include <unistd.h>
#endif

namespace palette {

namespace {

std::string ExecutablePath() {
  char path[4096] = {};
#if defined(_WIN32)
  GetModuleFileNameA(nullptr, path, sizeof path - 1);
#else
  if (readlink("/proc/self/exe", path, sizeof path - 1) < 0) path[0] = '\0';
#endif
  return path;
}

HostModuleInstance LoadModuleInstance(const std::string& modulePath, std::string* error) {
#if defined(_WIN32)
  HMODULE module = LoadLibraryExA(modulePath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) *error = "cannot load " + modulePath + " (error " + std::to_string(GetLastError()) + ")";
  return module;
#else
  void* module = dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    *error = "cannot load " + modulePath + ": " + dlerror();
    return nullptr;
  }
  void* table = dlsym(module, HOST_RESOURCE_TABLE_SYMBOL);
  if (table == nullptr) *error = modulePath + " exports no " HOST_RESOURCE_TABLE_SYMBOL;
  return table;
#endif
}

}  // namespace

std::string AddonModulePath() {
  const std::string executable = ExecutablePath();
  const size_t slash = executable.find_last_of("/\\");
  const std::string folder = slash == std::string::npos ? "." : executable.substr(0, slash);
#if defined(_WIN32)
  return folder + "\\Tintaro.dll";
#else
  return folder + "/Tintaro.so";
#endif
}

bool LoadAddonResources(const std::string& modulePath, std::string* error) {
  const HostModuleInstance instance = LoadModuleInstance(modulePath, error);
  if (instance == nullptr) return false;
  const HostResModuleId id = AddResourceModule(instance);
  if (id == kNoResourceModule) {
    *error = "the resources of " + modulePath + " cannot be added";
    return false;
  }
  Module().ownResourceModule = id;
  return true;
}

}  // namespace palette
