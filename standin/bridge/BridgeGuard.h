// Inside the stand-in's C interface: every call's work runs under Guarded, which keeps
// whatever it raises in the one waiting slot and answers kBridgeRaised, so that nothing
// raised by GCC-built code ever unwinds into the caller's frames.
#pragma once
#include "standin/bridge/StandinBridge.h"

namespace standin::bridge {

// Raised by the stand-in's side of an event whose handler, on the caller's side, failed: it
// ends the toolkit's work as any error would, and is told back as kBridgeErrorForeign.
struct ForeignHandlerError {};

// Records the error being handled (inside a catch block) in the waiting slot.
void KeepCurrentError();

template <typename Work>
BridgeStatus Guarded(Work work) {
  try {
    work();
    return kBridgeOk;
  } catch (...) {
    KeepCurrentError();
    return kBridgeRaised;
  }
}

}  // namespace standin::bridge
