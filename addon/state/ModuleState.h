// The values that live as long as the module is loaded. Only the shell's entry points and
// load/unload write them, and OwnResourceScope for programs outside the host; every other
// part only reads them.
#pragma once
#include <cstdint>
#include "addon/host/HostRecords.h"
#include "addon/host/HostResources.h"

constexpr HostResult ErrImportsNotSet = static_cast<HostResult>(0x81060001u);
constexpr HostResult ErrHostFunctionMissing = static_cast<HostResult>(0x81060387u);

struct ModuleState {
  HostFunctionTable tableCopy{};  // all null until the host hands over its table
  bool importsSet = false;
  HostContext hostContext = nullptr;
  HostResModuleId ownResourceModule = kNoResourceModule;
};

// The one set of module-wide values.
ModuleState& Module();

// Makes the add-on's own resource module active for the lifetime of the bracket and makes
// the previously active module active again at its end.
class ResourceBracket {
 public:
  ResourceBracket();
  ~ResourceBracket();
  ResourceBracket(const ResourceBracket&) = delete;
  ResourceBracket& operator=(const ResourceBracket&) = delete;

 private:
  HostResModuleId previous_;
};

// For programs that run the add-on's code outside the host (the palette tool, test fixtures,
// the fuzz host): the resources of `instance` become the add-on's own resource module for the
// lifetime of the scope, as the module's process attach makes them inside the host. The
// active module is left as it was.
class OwnResourceScope {
 public:
  explicit OwnResourceScope(HostModuleInstance instance);
  // A resource module the program added itself (a table of the module's resources compiled
  // into it, where the host takes only loaded modules): the scope removes it at its end.
  explicit OwnResourceScope(HostResModuleId added);
  ~OwnResourceScope();
  OwnResourceScope(const OwnResourceScope&) = delete;
  OwnResourceScope& operator=(const OwnResourceScope&) = delete;

  // False when the host gave the resources no module (a null instance names none).
  bool Active() const { return id_ != kNoResourceModule; }

 private:
  HostResModuleId id_;
  HostResModuleId previousOwn_;
};
