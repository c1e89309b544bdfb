// The stand-in's waiting error, raised again as the error of this ABI that it was: the
// host's HostException with every field, out of memory, or the add-on's own error that one
// of its event handlers raised.
#include "hostlib/BridgeCall.h"

#include <new>

#include "addon/host/HostException.h"
#include "hostlib/ErrorsInFlight.h"

namespace hostlib {

void RaiseBridgeError() {
  BridgeError error;
  BridgeTakeError(&error);
  switch (error.kind) {
    case kBridgeErrorForeign:
      RaiseHeldError();
    case kBridgeErrorMemory:
      throw std::bad_alloc();
    case kBridgeErrorHost:
      throw HostException(error.source, error.message, error.fileName, error.line, error.id,
                          error.description);
    default:
      // Another error of the stand-in's own: its class and text say what it was.
      throw HostException(error.source, error.message, error.fileName, error.line, error.id,
                          error.className);
  }
}

}  // namespace hostlib
