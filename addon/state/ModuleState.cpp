// The module-wide host state, the resource bracket and the own-resource scope.
#include "addon/state/ModuleState.h"
#include "addon/host/HostResources.h"

ModuleState& Module() {
  static ModuleState state;
  return state;
}

ResourceBracket::ResourceBracket() : previous_(SetActiveResourceModule(Module().ownResourceModule)) {}

ResourceBracket::~ResourceBracket() { SetActiveResourceModule(previous_); }

OwnResourceScope::OwnResourceScope(HostModuleInstance instance) : previousOwn_(Module().ownResourceModule) {
  const HostResModuleId active = GetActiveResourceModule();
  id_ = AddResourceModule(instance);
  SetActiveResourceModule(active);
  if (Active()) Module().ownResourceModule = id_;
}

OwnResourceScope::~OwnResourceScope() {
  if (!Active()) return;
  Module().ownResourceModule = previousOwn_;
  RemoveResourceModule(id_);
}
