// Alerts, help locations and the file dialog through the C interface.
#include <new>

#include "addon/host/HostAlerts.h"
#include "addon/host/HostFileDialog.h"
#include "standin/bridge/BridgeGuard.h"

using standin::bridge::Guarded;

namespace {
HostFileDialog& Dialog(void* self) { return *static_cast<HostFileDialog*>(self); }
const ModuleIdentity& Identity(const void* identity) {
  return *static_cast<const ModuleIdentity*>(identity);
}
}  // namespace

// HostAlert is HostAlertWithText without a text: one call serves both.
BridgeStatus BridgeAlert(int16_t alertId, const char* text, const char* text2, const char* text3,
                         const char* text4, int16_t* button) {
  return Guarded([&] {
    *button = text == nullptr ? HostAlert(alertId) : HostAlertWithText(alertId, text, text2, text3, text4);
  });
}

BridgeStatus BridgeRegisterHelpLocation(const void* identity, const void* location, int32_t* result) {
  return Guarded([&] {
    *result = RegisterHelpLocation(Identity(identity), *static_cast<const HostFileLocation*>(location));
  });
}
BridgeStatus BridgeUnregisterHelpLocation(const void* identity, int32_t* result) {
  return Guarded([&] { *result = UnregisterHelpLocation(Identity(identity)); });
}

BridgeStatus BridgeFileDialogConstruct(void* self, int32_t kind) {
  return Guarded([&] { new (self) HostFileDialog(kind); });
}
BridgeStatus BridgeFileDialogDestroy(void* self) {
  return Guarded([&] { Dialog(self).~HostFileDialog(); });
}
BridgeStatus BridgeFileDialogAddFilter(void* self, int32_t typeId, int32_t extensionOption,
                                       int32_t* result) {
  return Guarded([&] { *result = Dialog(self).AddFilter(typeId, extensionOption); });
}
BridgeStatus BridgeFileDialogInvoke(void* self, bool* chosen) {
  return Guarded([&] { *chosen = Dialog(self).Invoke(); });
}
BridgeStatus BridgeFileDialogSelected(const void* self, uint32_t index, const void** location) {
  return Guarded([&] {
    *location = &static_cast<const HostFileDialog*>(self)->GetSelectedFile(index);
  });
}
