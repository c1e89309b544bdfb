// Calls into the module, each one caught whatever leaves it.
#include "standin/program/AddOnSession.h"
#include <cstdlib>
#include <exception>
#include <typeinfo>
#include <cxxabi.h>
#include "addon/host/HostException.h"

namespace standin::host {
namespace {

std::string ClassName(const std::type_info& type) {
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 ? readable : type.name();
  std::free(readable);
  return name;
}

constexpr HostResult kNotOffered = static_cast<HostResult>(0x82B00010u);

}  // namespace

bool AddOnSession::Load(const std::string& path, std::string* error) {
  module_ = LoadedModule::Load(path, error);
  if (module_ == nullptr) return false;
  getExports_ = reinterpret_cast<GetExportedFuncAddrsExport>(module_->Symbol(kGetExportedFuncAddrsName));
  setImports_ = reinterpret_cast<SetImportedFuncAddrsExport>(module_->Symbol(kSetImportedFuncAddrsName));
  if (getExports_ != nullptr && setImports_ != nullptr) return true;
  *error = path + " is no add-on: it does not export " + kGetExportedFuncAddrsName + " and " +
           kSetImportedFuncAddrsName;
  Unload();
  return false;
}

void AddOnSession::Unload() {
  module_.reset();
  getExports_ = nullptr;
  setImports_ = nullptr;
  exports_ = AddOnFunctionTable{};
}

template <typename Call>
std::optional<HostResult> AddOnSession::Guarded(const char* name, Call call) {
  std::optional<HostResult> result;
  try {
    result = call();
  } catch (const HostException& e) {
    errors_.push_back({name, ClassName(typeid(e)), e.GetID(), e.GetDescription(), e.GetMessage()});
  } catch (const std::exception& e) {
    errors_.push_back({name, ClassName(typeid(e)), std::nullopt, "", e.what()});
  } catch (...) {
    const std::type_info* type = abi::__cxa_current_exception_type();
    errors_.push_back({name, type != nullptr ? ClassName(*type) : "unknown", std::nullopt, "", ""});
  }
  results_.push_back({name, result});
  return result;
}

std::optional<HostResult> AddOnSession::SetImports(const HostFunctionTable& table) {
  return Guarded(kSetImportedFuncAddrsName, [&] { return setImports_(&table); });
}

std::optional<HostResult> AddOnSession::FetchExports(AddOnFunctionTable* table) {
  const auto result = Guarded(kGetExportedFuncAddrsName, [&] { return getExports_(table); });
  exports_ = *table;
  return result;
}

std::optional<HostResult> AddOnSession::Describe(AddOnEnvironment* environment) {
  return Guarded("DescribeAddOn", [&] {
    return exports_.describeAddOn != nullptr ? exports_.describeAddOn(environment) : kNotOffered;
  });
}

std::optional<HostResult> AddOnSession::RegisterMenu() {
  return Guarded("RegisterAddOnMenu", [&] {
    return exports_.registerMenu != nullptr ? exports_.registerMenu() : kNotOffered;
  });
}

std::optional<HostResult> AddOnSession::Start(HostContext context) {
  return Guarded("StartAddOn", [&] {
    return exports_.startAddOn != nullptr ? exports_.startAddOn(context) : kNotOffered;
  });
}

std::optional<HostResult> AddOnSession::RunMenuCommand(HostMenuHandler handler) {
  return Guarded("menu command", [&] { return handler != nullptr ? handler(nullptr) : kNotOffered; });
}

std::optional<HostResult> AddOnSession::Stop() {
  return Guarded("StopAddOn", [&] {
    return exports_.stopAddOn != nullptr ? exports_.stopAddOn() : kNotOffered;
  });
}

}  // namespace standin::host
