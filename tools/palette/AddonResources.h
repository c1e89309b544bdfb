// Making the add-on module's own resources available to a program that is not the host:
// the module is loaded and its resources are the add-on's own (OwnResourceScope) while
// this object lives.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "addon/state/ModuleState.h"
#include "standin/base/ModuleLoader.h"

namespace palette {

class AddonResources {
 public:
  // False with `error` naming the module and the cause when it cannot be loaded.
  bool Load(const std::string& modulePath, std::string* error);

 private:
  // Declared first, unloaded last: the scope gives the module's resources back first.
  std::unique_ptr<standin::LoadedModule> module_;
  std::optional<OwnResourceScope> own_;
};

}  // namespace palette
