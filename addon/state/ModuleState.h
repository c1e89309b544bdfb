// The values that live as long as the module is loaded. Only the shell's entry points and
// load/unload write them; every other part only reads them.
#pragma once
#include <cstdint>
#include "addon/host/HostRecords.h"
#include "addon/host/HostTypes.h"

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
