// Calls into the module, each one caught whatever leaves it (ModuleCall.h).
#include "standin/program/AddOnSession.h"

namespace standin::host {
namespace {

constexpr HostResult kNotOffered = static_cast<HostResult>(0x82B00010u);

}  // namespace

bool AddOnSession::Load(const std::string& path, std::string* error) {
  module_ = LoadedModule::Load(path, error);
  if (module_ == nullptr) return false;
  getExports_ = reinterpret_cast<GetExportedFuncAddrsExport>(module_->Symbol(kGetExportedFuncAddrsName));
  setImports_ = reinterpret_cast<SetImportedFuncAddrsExport>(module_->Symbol(kSetImportedFuncAddrsName));
  if (getExports_ != nullptr && setImports_ != nullptr) {
    PrepareForModule();
    return true;
  }
  *error = path + " is no add-on: it does not export " + kGetExportedFuncAddrsName + " and " +
           kSetImportedFuncAddrsName;
  Unload();
  return false;
}

void AddOnSession::Unload() {
  ForgetModule();
  module_.reset();
  getExports_ = nullptr;
  setImports_ = nullptr;
  exports_ = AddOnFunctionTable{};
}

std::optional<HostResult> AddOnSession::Record(const char* name, ModuleFunction function,
                                               ModuleFunctionWithout without, void* argument) {
  std::optional<HostResult> result = kNotOffered;
  if (function != nullptr || without != nullptr) {
    LeftError error;
    result = CallModule(function, without, argument, &error);
    if (!result) {
      error.call = name;
      errors_.push_back(std::move(error));
    }
  }
  results_.push_back({name, result});
  return result;
}

// Every function of the module that takes an argument takes one pointer, whatever it points
// to: called as a function of a plain pointer.
template <typename Function>
std::optional<HostResult> AddOnSession::Guarded(const char* name, Function function, void* argument) {
  return Record(name, reinterpret_cast<ModuleFunction>(function), nullptr, argument);
}

std::optional<HostResult> AddOnSession::GuardedWithout(const char* name, HostResult (*without)()) {
  return Record(name, nullptr, without, nullptr);
}

std::optional<HostResult> AddOnSession::SetImports(const HostFunctionTable& table) {
  return Guarded(kSetImportedFuncAddrsName, setImports_, const_cast<HostFunctionTable*>(&table));
}

std::optional<HostResult> AddOnSession::FetchExports(AddOnFunctionTable* table) {
  const auto result = Guarded(kGetExportedFuncAddrsName, getExports_, table);
  exports_ = *table;
  return result;
}

std::optional<HostResult> AddOnSession::Describe(AddOnEnvironment* environment) {
  return Guarded("DescribeAddOn", exports_.describeAddOn, environment);
}

std::optional<HostResult> AddOnSession::RegisterMenu() {
  return GuardedWithout("RegisterAddOnMenu", exports_.registerMenu);
}

std::optional<HostResult> AddOnSession::Start(HostContext context) {
  return Guarded("StartAddOn", exports_.startAddOn, context);
}

std::optional<HostResult> AddOnSession::RunMenuCommand(HostMenuHandler handler) {
  return Guarded("menu command", handler, nullptr);
}

std::optional<HostResult> AddOnSession::Stop() {
  return GuardedWithout("StopAddOn", exports_.stopAddOn);
}

}  // namespace standin::host
