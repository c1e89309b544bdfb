// Calls into the module on Linux, where the module and the host share GCC's C++ ABI: the
// error is caught here.
#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "addon/host/HostException.h"
#include "standin/program/ModuleCall.h"

namespace standin::host {
namespace {

std::string ClassName(const std::type_info* type) {
  if (type == nullptr) return "unknown";
  int status = 0;
  char* readable = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
  std::string name = status == 0 ? readable : type->name();
  std::free(readable);
  return name;
}

}  // namespace

std::optional<HostResult> CallModule(ModuleFunction function, ModuleFunctionWithout without,
                                     void* argument, LeftError* error) {
  try {
    return function != nullptr ? function(argument) : without();
  } catch (const HostException& e) {
    *error = {"", ClassName(&typeid(e)), e.GetID(), e.GetDescription(), e.GetMessage()};
  } catch (const std::exception& e) {
    *error = {"", ClassName(&typeid(e)), std::nullopt, "", e.what()};
  } catch (...) {
    *error = {"", ClassName(abi::__cxa_current_exception_type()), std::nullopt, "", ""};
  }
  return std::nullopt;
}

void PrepareForModule() {}
void ForgetModule() {}

}  // namespace standin::host
