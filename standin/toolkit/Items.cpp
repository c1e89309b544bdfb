// Dialog items: binding by number with the kind checked against the dialog's resource, the
// owning dialog, and the button, static text and push-radio items.
#include <string>

#include "addon/host/HostException.h"
#include "standin/base/StandinControl.h"
#include "standin/toolkit/ToolkitState.h"

namespace {

constexpr int32_t kWrongItemId = -50;
constexpr const char* kWrongItemDescription = "Dialog item missing or of another kind";

[[noreturn]] void ThrowWrongItem(int16_t dialogId, int16_t number, uint16_t wanted,
                                 const standin::toolkit::ItemLayout* found) {
  const std::string message =
      "dialog " + std::to_string(dialogId) + " item " + std::to_string(number) +
      (found == nullptr ? std::string(" does not exist")
                        : " is of kind " + std::to_string(found->kind)) +
      ", bound as kind " + std::to_string(wanted);
  throw HostException(nullptr, message.c_str(), __FILE__, __LINE__, kWrongItemId,
                      kWrongItemDescription);
}

}  // namespace

HostItem::HostItem(HostDialog& dialog, int16_t itemNumber, uint16_t kindCode) : data_(nullptr) {
  auto& owner = HostToolkitAccess::Of(dialog);
  const standin::toolkit::ItemLayout* layout = nullptr;
  if (owner.resourceId != 0) {
    layout = owner.layout.Item(itemNumber);
    if (layout == nullptr || layout->kind != kindCode)
      ThrowWrongItem(owner.resourceId, itemNumber, kindCode, layout);
  }
  data_ = new Data;
  data_->dialog = &dialog;
  data_->number = itemNumber;
  data_->kind = kindCode;
  data_->live = layout != nullptr;
  if (layout != nullptr) {
    data_->layout = *layout;
    data_->text = layout->text;
  }
  owner.items.push_back(this);
  standin::CountCreated("dialog item");
}

HostItem::~HostItem() {
  if (data_->dialog != nullptr) {
    std::vector<HostItem*>& items = HostToolkitAccess::Of(*data_->dialog).items;
    items.erase(std::find(items.begin(), items.end(), this));
  }
  delete data_;
  standin::CountReleased("dialog item");
}

HostDialog* HostItem::GetDialog() const { return data_->dialog; }
int16_t HostItem::GetItemNumber() const { return data_->number; }

// ---- Button -----------------------------------------------------------------------------

HostButton::HostButton(HostDialog& dialog, int16_t itemNumber)
    : HostItem(dialog, itemNumber, kItemKindButton) {}

void HostButton::Attach(HostButtonObserver& observer) { AttachObserver(&observer); }
void HostButton::Detach(HostButtonObserver& observer) { DetachObserver(&observer); }

void HostButton::AttachCompound(HostCompoundItemObserver& observer) {
  if (auto* button = dynamic_cast<HostButtonObserver*>(&observer)) Attach(*button);
}
void HostButton::DetachCompound(HostCompoundItemObserver& observer) {
  if (auto* button = dynamic_cast<HostButtonObserver*>(&observer)) Detach(*button);
}

// ---- Static text ------------------------------------------------------------------------

HostStaticText::HostStaticText(HostDialog& dialog, int16_t itemNumber)
    : HostItem(dialog, itemNumber, kItemKindStaticText) {}

void HostStaticText::SetText(const char* text) {
  auto& data = HostToolkitAccess::Of(*this);
  if (data.live) data.text = text != nullptr ? text : "";
}

const char* HostStaticText::GetText() const { return HostToolkitAccess::Of(*this).text.c_str(); }

// A static text sends no events of its own.
void HostStaticText::AttachCompound(HostCompoundItemObserver&) {}
void HostStaticText::DetachCompound(HostCompoundItemObserver&) {}

// ---- Push-radio -------------------------------------------------------------------------

HostPushRadio::HostPushRadio(HostDialog& dialog, int16_t itemNumber)
    : HostItem(dialog, itemNumber, kItemKindPushRadio) {}

// The group is the first value after the radio's geometry.
void HostPushRadio::Select() {
  auto& data = HostToolkitAccess::Of(*this);
  if (!data.live) return;
  for (HostItem* item : HostToolkitAccess::Of(*data.dialog).items) {
    auto& other = HostToolkitAccess::Of(*item);
    if (other.kind == kItemKindPushRadio && other.layout.after[0] == data.layout.after[0])
      other.selected = false;
  }
  data.selected = true;
}

bool HostPushRadio::IsSelected() const { return HostToolkitAccess::Of(*this).selected; }

void HostPushRadio::Attach(HostRadioItemObserver& observer) { AttachObserver(&observer); }
void HostPushRadio::Detach(HostRadioItemObserver& observer) { DetachObserver(&observer); }

void HostPushRadio::AttachCompound(HostCompoundItemObserver& observer) {
  if (auto* radio = dynamic_cast<HostRadioItemObserver*>(&observer)) Attach(*radio);
}
void HostPushRadio::DetachCompound(HostCompoundItemObserver& observer) {
  if (auto* radio = dynamic_cast<HostRadioItemObserver*>(&observer)) Detach(*radio);
}
