// One loaded add-on module driven through its exports and callbacks. Every call into the
// module is guarded: an error that leaves it is recorded and the call reports no result,
// and the host goes on.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "addon/host/HostRecords.h"
#include "common/ModuleLoader.h"
#include "standin/program/ModuleCall.h"

namespace standin::host {

// The result of one call into the module; none when an error left it.
struct CallResult {
  std::string call;
  std::optional<HostResult> result;
};

class AddOnSession {
 public:
  // False with `error` when the module cannot be loaded or lacks an export.
  bool Load(const std::string& path, std::string* error);
  // Unloads the module; nothing when none is loaded.
  void Unload();
  const LoadedModule* Module() const { return module_.get(); }

  std::optional<HostResult> SetImports(const HostFunctionTable& table);
  // Lets the module fill `table`, which then serves the callbacks below.
  std::optional<HostResult> FetchExports(AddOnFunctionTable* table);
  std::optional<HostResult> Describe(AddOnEnvironment* environment);
  std::optional<HostResult> RegisterMenu();
  std::optional<HostResult> Start(HostContext context);
  std::optional<HostResult> RunMenuCommand(HostMenuHandler handler);
  std::optional<HostResult> Stop();

  const std::vector<CallResult>& Results() const { return results_; }
  const std::vector<LeftError>& Errors() const { return errors_; }

 private:
  // Calls `function` (with `argument`) or `without` (with none), or answers kNotOffered for
  // a function the module left out; records the result and any error that left the call.
  template <typename Function>
  std::optional<HostResult> Guarded(const char* name, Function function, void* argument);
  std::optional<HostResult> GuardedWithout(const char* name, HostResult (*without)());
  std::optional<HostResult> Record(const char* name, ModuleFunction function,
                                   ModuleFunctionWithout without, void* argument);

  std::unique_ptr<LoadedModule> module_;
  GetExportedFuncAddrsExport getExports_ = nullptr;
  SetImportedFuncAddrsExport setImports_ = nullptr;
  AddOnFunctionTable exports_{};
  std::vector<CallResult> results_;
  std::vector<LeftError> errors_;
};

}  // namespace standin::host
