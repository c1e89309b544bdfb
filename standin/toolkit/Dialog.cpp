// The dialog over its resource, and the modal run: opened event, first painting, the user's
// actions (the scripted user's, or those made in a real window), and the close.
#include <string_view>

#include "addon/host/HostResourceTable.h"
#include "standin/base/ResourceLayouts.h"
#include "standin/base/StandinControl.h"
#include "standin/toolkit/Screen.h"
#include "standin/toolkit/ScriptedUser.h"
#include "standin/toolkit/ToolkitState.h"

namespace {

bool LoadLayout(int16_t resourceId, int16_t module, standin::toolkit::DialogLayout* layout) {
  const uint8_t* data = nullptr;
  uint32_t size = 0;
  std::string_view payload;
  return standin::FindModuleResource(kResourceKindDialog, resourceId, module, &data, &size) &&
         standin::ResourcePayload(data, size, &payload) &&
         standin::toolkit::ParseDialogLayout(payload, layout);
}

// Ends the run however it ends, an error from a handler included.
class RunGuard {
 public:
  explicit RunGuard(HostDialog& dialog) : dialog_(dialog) {
    HostToolkitAccess::Of(dialog_).running = true;
  }
  ~RunGuard() {
    HostToolkitAccess::Of(dialog_).running = false;
    HostToolkitAccess::Of(dialog_).shown = false;
  }
  RunGuard(const RunGuard&) = delete;
  RunGuard& operator=(const RunGuard&) = delete;

 private:
  HostDialog& dialog_;
};

}  // namespace

namespace standin::toolkit {

void OpenDialog(HostDialog& dialog) {
  auto& data = HostToolkitAccess::Of(dialog);
  const HostPanelOpenEvent opened{&dialog};
  HostToolkitAccess::Dispatch<HostPanelObserver>(
      dialog, [&](HostPanelObserver& observer) { observer.PanelOpened(opened); });
  // Shown from here on: the list boxes paint, and every later redraw paints again.
  data.shown = true;
  for (HostItem* item : std::vector<HostItem*>(data.items)) {
    if (HostToolkitAccess::Of(*item).kind == kItemKindMultiSelListBox)
      PaintRows(*static_cast<HostMultiSelListBox*>(item));
  }
}

}  // namespace standin::toolkit

HostDialog::HostDialog(int16_t resourceId, int16_t module) : data_(new Data) {
  if (resourceId != 0 && LoadLayout(resourceId, module, &data_->layout)) data_->resourceId = resourceId;
  standin::CountCreated("dialog");
}

HostDialog::~HostDialog() {
  for (HostItem* item : data_->items) HostToolkitAccess::Of(*item).dialog = nullptr;
  delete data_;
  standin::CountReleased("dialog");
}

int16_t HostDialog::GetId() const { return data_->resourceId; }

void HostDialog::PostCloseRequest(int16_t response) {
  data_->closeRequested = true;
  data_->response = response;
}

HostModalDialog::HostModalDialog(int16_t resourceId, int16_t module)
    : HostDialog(resourceId, module) {}

HostModalDialog::~HostModalDialog() = default;

bool HostModalDialog::Invoke() {
  auto& data = HostToolkitAccess::Of(*this);
  std::vector<standin::DialogAction> script = standin::toolkit::TakeDialogScript();
  if (data.resourceId == 0 || data.running) {
    standin::toolkit::RecordNotShown(data.resourceId);
    return false;
  }
  RunGuard guard(*this);
  data.closeRequested = false;
  data.response = 0;
  standin::DialogReport report;
  if (standin::toolkit::Screen* screen = standin::toolkit::ActiveScreen()) {
    screen->RunDialog(*this, script, &report);
  } else {
    standin::toolkit::OpenDialog(*this);
    for (const standin::DialogAction& action : script) {
      if (data.closeRequested) break;
      standin::toolkit::Perform(*this, action, &report);
    }
    if (!data.closeRequested) standin::toolkit::PressCloseBox(*this);
  }
  standin::toolkit::RecordReport(*this, report);
  return data.response == kDialogAccept;
}
