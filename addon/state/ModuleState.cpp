// The module-wide host state and the resource bracket.
#include "addon/state/ModuleState.h"
#include "addon/host/HostResources.h"

ModuleState& Module() {
  static ModuleState state;
  return state;
}

ResourceBracket::ResourceBracket() : previous_(SetActiveResourceModule(Module().ownResourceModule)) {}

ResourceBracket::~ResourceBracket() { SetActiveResourceModule(previous_); }
