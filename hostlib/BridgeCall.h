// How the host library calls the stand-in: every call's status checked, and a failure raised
// again in this library's own ABI.
#pragma once
#include "standin/bridge/StandinBridge.h"

namespace hostlib {

// Raises the error that the stand-in's last call left waiting.
[[noreturn]] void RaiseBridgeError();

inline void Check(BridgeStatus status) {
  if (status != kBridgeOk) RaiseBridgeError();
}

}  // namespace hostlib
