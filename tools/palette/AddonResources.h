// Making the add-on module's own resources available to a program that is not the host:
// the module beside the program's executable is loaded for its resources only and becomes
// the add-on's own resource module (Module().ownResourceModule).
#pragma once
#include <string>

namespace palette {

// The path of the add-on module beside the running executable.
std::string AddonModulePath();

// False with `error` naming the module and the cause when it cannot be loaded. The module
// stays loaded for the rest of the process.
bool LoadAddonResources(const std::string& modulePath, std::string* error);

}  // namespace palette
