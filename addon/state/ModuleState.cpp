// The module-wide host state, the resource bracket and the own-resource scope.
#include "addon/state/ModuleState.h"
#include "addon/host/HostResources.h"

ModuleState& Module() {
  static ModuleState state;
  return state;
}

ResourceBracket::ResourceBracket() : previous_(SetActiveResourceModule(Module().ownResourceModule)) {}

ResourceBracket::~ResourceBracket() { SetActiveResourceModule(previous_); }

namespace {

// Adding a module may make it the active one, as a host may do.
HostResModuleId AddKeepingActive(HostModuleInstance instance) {
  const HostResModuleId active = GetActiveResourceModule();
  const HostResModuleId id = AddResourceModule(instance);
  SetActiveResourceModule(active);
  return id;
}

}  // namespace

OwnResourceScope::OwnResourceScope(HostModuleInstance instance) : OwnResourceScope(AddKeepingActive(instance)) {}

OwnResourceScope::OwnResourceScope(HostResModuleId added) : id_(added), previousOwn_(Module().ownResourceModule) {
  if (Active()) Module().ownResourceModule = id_;
}

OwnResourceScope::~OwnResourceScope() {
  if (!Active()) return;
  Module().ownResourceModule = previousOwn_;
  RemoveResourceModule(id_);
}
