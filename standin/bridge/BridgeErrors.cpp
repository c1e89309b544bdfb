// The waiting error of the stand-in's C interface: what the last failed call raised, in
// the plain fields the caller turns back into an error of its own ABI.
#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <typeinfo>

#include "addon/host/HostException.h"
#include "standin/bridge/BridgeGuard.h"

namespace standin::bridge {
namespace {

BridgeError& Waiting() {
  static BridgeError error{};
  return error;
}

void CopyField(char (&field)[256], const char* text) {
  std::strncpy(field, text != nullptr ? text : "", sizeof field - 1);
  field[sizeof field - 1] = '\0';
}

void KeepClassName(const std::type_info* type) {
  if (type == nullptr) return CopyField(Waiting().className, "unknown");
  int status = 0;
  char* readable = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
  CopyField(Waiting().className, status == 0 ? readable : type->name());
  std::free(readable);
}

}  // namespace

void KeepCurrentError() {
  BridgeError& error = Waiting();
  error = BridgeError{};
  KeepClassName(abi::__cxa_current_exception_type());
  try {
    throw;
  } catch (const ForeignHandlerError&) {
    error.kind = kBridgeErrorForeign;
  } catch (const HostException& e) {
    error.kind = kBridgeErrorHost;
    error.id = e.GetID();
    error.line = e.GetLine();
    error.source = e.GetSource();
    CopyField(error.message, e.GetMessage());
    CopyField(error.fileName, e.GetFileName());
    CopyField(error.description, e.GetDescription());
  } catch (const std::bad_alloc& e) {
    error.kind = kBridgeErrorMemory;
    CopyField(error.message, e.what());
  } catch (const std::exception& e) {
    error.kind = kBridgeErrorOther;
    CopyField(error.message, e.what());
  } catch (...) {
    error.kind = kBridgeErrorOther;
  }
}

}  // namespace standin::bridge

void BridgeTakeError(BridgeError* error) {
  *error = standin::bridge::Waiting();
  standin::bridge::Waiting() = BridgeError{};
}
