// The toolkit's alerts, help locations and file dialog as the add-on calls them, handed to
// the stand-in; the file dialog is the stand-in's own object in the add-on's memory.
#include "addon/host/HostAlerts.h"
#include "addon/host/HostFileDialog.h"
#include "hostlib/BridgeCall.h"

using hostlib::Check;

int16_t HostAlert(int16_t alertId) {
  int16_t button = 0;
  Check(BridgeAlert(alertId, nullptr, nullptr, nullptr, nullptr, &button));
  return button;
}
int16_t HostAlertWithText(int16_t alertId, const char* text, const char* text2, const char* text3,
                          const char* text4) {
  int16_t button = 0;
  Check(BridgeAlert(alertId, text, text2, text3, text4, &button));
  return button;
}

HostResult RegisterHelpLocation(const ModuleIdentity& identity, const HostFileLocation& location) {
  HostResult result = 0;
  Check(BridgeRegisterHelpLocation(&identity, &location, &result));
  return result;
}
HostResult UnregisterHelpLocation(const ModuleIdentity& identity) {
  HostResult result = 0;
  Check(BridgeUnregisterHelpLocation(&identity, &result));
  return result;
}

HostFileDialog::HostFileDialog(int32_t kind) { Check(BridgeFileDialogConstruct(this, kind)); }
HostFileDialog::~HostFileDialog() { Check(BridgeFileDialogDestroy(this)); }
HostResult HostFileDialog::AddFilter(HostFileTypeId typeId, int32_t extensionOption) {
  HostResult result = 0;
  Check(BridgeFileDialogAddFilter(this, typeId, extensionOption, &result));
  return result;
}
bool HostFileDialog::Invoke() {
  bool chosen = false;
  Check(BridgeFileDialogInvoke(this, &chosen));
  return chosen;
}
const HostFileLocation& HostFileDialog::GetSelectedFile(uint32_t index) const {
  const void* location = nullptr;
  Check(BridgeFileDialogSelected(this, index, &location));
  return *static_cast<const HostFileLocation*>(location);
}
