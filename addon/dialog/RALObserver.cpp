// The selection dialog's event handling: opening, re-ordering, swatches and the OK and
// Cancel buttons.
#include "addon/dialog/RALObserver.h"

#include <cstdio>

#include "addon/dialog/ListPresentation.h"
#include "addon/host/HostAlerts.h"
#include "addon/host/HostMemory.h"
#include "addon/state/ModuleState.h"

namespace {

constexpr int16_t kNothingSelectedAlert = 32558;
constexpr int16_t kConfirmManyAlert = 32559;
constexpr int16_t kConfirmButton = 1;
constexpr int16_t kMostWithoutQuestion = 50;
constexpr size_t kCountTextSize = 32;
constexpr int16_t kFirstRow = 1;

// Frees the row block on every way out, an error while the selection grows included; a
// block that was refused is not freed.
class PointerBlock {
 public:
  explicit PointerBlock(uint32_t size) : block_(AllocPointer(size, kHostMemoryFlags, 0)) {}
  ~PointerBlock() {
    if (block_ != nullptr) FreePointer(&block_);
  }
  PointerBlock(const PointerBlock&) = delete;
  PointerBlock& operator=(const PointerBlock&) = delete;

  short* rows() const { return static_cast<short*>(block_); }

 private:
  void* block_;
};

}  // namespace

RALObserver::RALObserver(RALDialog* dialog) : dialog_(dialog) {
  dialog_->Attach(static_cast<HostPanelObserver&>(*this));
  AttachToAllItems(*dialog_);
}

RALObserver::~RALObserver() {
  dialog_->Detach(static_cast<HostPanelObserver&>(*this));
  DetachFromAllItems(*dialog_);
}

void RALObserver::RefillList(HostRecordCompare compare, bool append) {
  SortAndWriteRows(*dialog_, compare, append);
}

void RALObserver::PanelOpened(const HostPanelOpenEvent&) {
  SetUpColumns(dialog_->ColourList());
  RefillList(CompareByName, true);
  dialog_->ByNameRadio().Select();
  dialog_->ColourList().SelectItem(kFirstRow);
  dialog_->InfoTextItem().SetText(dialog_->InfoText());
}

void RALObserver::RadioItemChanged(const HostRadioItemChangeEvent& event) {
  if (event.source == &dialog_->ByBrightnessRadio()) {
    RefillList(CompareByBrightness, false);
  } else if (event.source == &dialog_->ByNameRadio()) {
    RefillList(CompareByName, false);
  }
}

void RALObserver::ButtonClicked(const HostButtonClickEvent& event) {
  if (event.source == &dialog_->OkButton()) {
    AcceptSelection();
    dialog_->PostCloseRequest(kDialogAccept);
  } else if (event.source == &dialog_->CancelButton()) {
    dialog_->PostCloseRequest(kDialogCancel);
  }
}

// Drawing failures are the cell's alone: the dialog goes on without a word.
void RALObserver::ListBoxItemUpdate(const HostListBoxItemUpdateEvent& event) {
  if (event.GetSource() != &dialog_->ColourList()) return;
  try {
    DrawSwatch(event);
  } catch (...) {
  }
}

void RALObserver::AcceptSelection() {
  HostMultiSelListBox& list = dialog_->ColourList();
  const int16_t count = list.GetSelectedCount();
  if (count == 0) {
    ResourceBracket bracket;
    HostAlert(kNothingSelectedAlert);
    return;
  }
  if (count > kMostWithoutQuestion) {
    char text[kCountTextSize];
    std::snprintf(text, sizeof text, "%d", count);
    int16_t answer = 0;
    {
      ResourceBracket bracket;
      answer = HostAlertWithText(kConfirmManyAlert, text);
    }
    if (answer != kConfirmButton) return;
  }
  PointerBlock block(2u * static_cast<uint32_t>(count));
  if (block.rows() == nullptr) return;
  const int16_t fetched = list.GetSelectedItems(block.rows(), count);
  for (int16_t i = 0; i < fetched; ++i) dialog_->Selection()->Push(block.rows()[i]);
}
