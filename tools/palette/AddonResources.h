// Making the add-on module's own resources available to a program that is not the host:
// the module beside the program's executable is loaded for its resources only and becomes
// the add-on's own resource module (Module().ownResourceModule) while this object lives.
#pragma once
#include <string>

#include "addon/host/HostTypes.h"

namespace palette {

// The path of the add-on module beside the running executable.
std::string AddonModulePath();

class AddonResources {
 public:
  AddonResources() = default;
  // Unloads the module before the host base library's own state goes away at exit, which
  // the module's unload notification still uses.
  ~AddonResources();
  AddonResources(const AddonResources&) = delete;
  AddonResources& operator=(const AddonResources&) = delete;

  // False with `error` naming the module and the cause when it cannot be loaded.
  bool Load(const std::string& modulePath, std::string* error);

 private:
  void* module_ = nullptr;  // HMODULE on Windows, the dlopen handle on Linux
  HostResModuleId id_ = kNoResourceModule;
  HostResModuleId previousOwn_ = kNoResourceModule;
};

}  // namespace palette
