// Windows: the DLL as a data file, whose resources the host's resource service reads.
// Linux: the shared object and the resource table it exports under one known name.
#include "tools/palette/AddonResources.h"

#include "addon/host/HostResourceTable.h"
#include "addon/host/HostResources.h"
#include "addon/state/ModuleState.h"

#if defined(_WIN32)
#  include "addon/host/Win32.h"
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

#if defined(_WIN32)
void* OpenModule(const std::string& path, std::string* error) {
  HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) *error = "cannot load " + path + " (error " + std::to_string(GetLastError()) + ")";
  return module;
}
HostModuleInstance Instance(void* module, const std::string&, std::string*) { return module; }
void CloseModule(void* module) { FreeLibrary(static_cast<HMODULE>(module)); }
#else
void* OpenModule(const std::string& path, std::string* error) {
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) *error = "cannot load " + path + ": " + dlerror();
  return module;
}
HostModuleInstance Instance(void* module, const std::string& path, std::string* error) {
  void* table = dlsym(module, HOST_RESOURCE_TABLE_SYMBOL);
  if (table == nullptr) *error = path + " exports no " HOST_RESOURCE_TABLE_SYMBOL;
  return table;
}
void CloseModule(void* module) { dlclose(module); }
#endif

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

bool AddonResources::Load(const std::string& modulePath, std::string* error) {
  module_ = OpenModule(modulePath, error);
  if (module_ == nullptr) return false;
  const HostModuleInstance instance = Instance(module_, modulePath, error);
  if (instance == nullptr) return false;
  id_ = AddResourceModule(instance);
  if (id_ == kNoResourceModule) {
    *error = "the resources of " + modulePath + " cannot be added";
    return false;
  }
  previousOwn_ = Module().ownResourceModule;
  Module().ownResourceModule = id_;
  return true;
}

AddonResources::~AddonResources() {
  if (id_ != kNoResourceModule) {
    Module().ownResourceModule = previousOwn_;
    RemoveResourceModule(id_);
  }
  if (module_ != nullptr) CloseModule(module_);
}

}  // namespace palette
