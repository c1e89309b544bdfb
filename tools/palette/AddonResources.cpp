// Loading the module with the stand-in's loader and taking its resources as the add-on's own.
#include "tools/palette/AddonResources.h"

namespace palette {

bool AddonResources::Load(const std::string& modulePath, std::string* error) {
  module_ = standin::LoadedModule::Load(modulePath, error);
  if (module_ == nullptr) return false;
  own_.emplace(module_->Instance());
  if (own_->Active()) return true;
  *error = modulePath + " has no resources the host can add";
  return false;
}

}  // namespace palette
