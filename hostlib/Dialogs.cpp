// The toolkit's event sources, dialogs and items as the add-on uses them: each dialog and
// item is the stand-in's own, reached by handle; observers are attached there through
// stand-ins of theirs that hand every event back (Events.cpp).
#include "hostlib/BridgeCall.h"
#include "hostlib/ToolkitState.h"

using hostlib::Check;

namespace {

BridgeItem Handle(const HostItem& item) { return HostToolkitAccess::Of(item).handle; }

int16_t Query(const HostMultiSelListBox& list, int32_t query, int16_t a = 0) {
  int16_t value = 0;
  Check(BridgeListQueryValue(Handle(list), query, a, &value));
  return value;
}

int16_t Command(HostMultiSelListBox& list, int32_t command, int16_t a = 0, int16_t b = 0,
                int16_t c = 0, int16_t d = 0, int16_t e = 0) {
  int16_t answer = 0;
  Check(BridgeListCommandRun(Handle(list), command, a, b, c, d, e, &answer));
  return answer;
}

}  // namespace

void HostToolkitAccess::Attach(HostEventSource& source, BridgeDialog dialog, BridgeItem item,
                               int32_t kind, HostObserver& observer, void* typedObserver,
                               void* typedSource) {
  if (ObserversOf(source).Contains(&observer)) return;
  Check(BridgeAttach(dialog, item, kind, typedObserver, typedSource));
  source.AttachObserver(&observer);
}

void HostToolkitAccess::Detach(HostEventSource& source, BridgeDialog dialog, BridgeItem item,
                               int32_t kind, HostObserver& observer, void* typedObserver) {
  if (!ObserversOf(source).Contains(&observer)) return;
  Check(BridgeDetach(dialog, item, kind, typedObserver));
  source.DetachObserver(&observer);
}

// ---- Event sources and observers -----------------------------------------------------------

HostEventSource::HostEventSource() : observers_(new Observers) {}

// The stand-in's source, gone already, released its stand-ins; here the observers hear it.
HostEventSource::~HostEventSource() {
  for (uint32_t i = 0; i < observers_->list.size(); ++i)
    --HostToolkitAccess::AttachmentsOf(*observers_->list[i]);
  delete observers_;
}

void HostEventSource::AttachObserver(HostObserver* observer) {
  observers_->list.Add(observer);
  ++observer->attachments_;
}

void HostEventSource::DetachObserver(HostObserver* observer) {
  if (observers_->list.Remove(observer)) --observer->attachments_;
}

// A panel is always a dialog here: the toolkit has no other.
void HostPanel::Attach(HostPanelObserver& observer) {
  HostToolkitAccess::Attach(*this, HostToolkitAccess::Of(static_cast<HostDialog&>(*this)).handle,
                            nullptr, kBridgePanelObserver, observer, &observer, this);
}
void HostPanel::Detach(HostPanelObserver& observer) {
  HostToolkitAccess::Detach(*this, HostToolkitAccess::Of(static_cast<HostDialog&>(*this)).handle,
                            nullptr, kBridgePanelObserver, observer, &observer);
}

// ---- Dialogs ---------------------------------------------------------------------------------

HostDialog::HostDialog(int16_t resourceId, int16_t module) : data_(new Data) {
  hostlib::ListenForEvents();
  const BridgeStatus status = BridgeDialogCreate(resourceId, module, &data_->handle);
  if (status != kBridgeOk) {
    delete data_;
    hostlib::RaiseBridgeError();
  }
}

// The stand-in's dialog goes first, and with it the stand-ins of the dialog's observers.
HostDialog::~HostDialog() {
  for (uint32_t i = 0; i < data_->items.size(); ++i) HostToolkitAccess::Of(*data_->items[i]).dialog = nullptr;
  Check(BridgeDialogDestroy(data_->handle));
  delete data_;
}

int16_t HostDialog::GetId() const {
  int16_t id = 0;
  Check(BridgeDialogId(data_->handle, &id));
  return id;
}

void HostDialog::PostCloseRequest(int16_t response) {
  Check(BridgeDialogPostClose(data_->handle, response));
}

HostModalDialog::HostModalDialog(int16_t resourceId, int16_t module) : HostDialog(resourceId, module) {}
HostModalDialog::~HostModalDialog() = default;

bool HostModalDialog::Invoke() {
  bool accepted = false;
  Check(BridgeDialogInvoke(HostToolkitAccess::Of(*this).handle, &accepted));
  return accepted;
}

// ---- Items -----------------------------------------------------------------------------------

// Here an item's kind code is its class in the stand-in's interface (kBridgeButton, ...).
HostItem::HostItem(HostDialog& dialog, int16_t itemNumber, uint16_t kindCode) : data_(new Data) {
  auto& owner = HostToolkitAccess::Of(dialog);
  const BridgeStatus status = BridgeItemCreate(owner.handle, itemNumber, kindCode, &data_->handle);
  if (status == kBridgeOk) {
    data_->dialog = &dialog;
    data_->number = itemNumber;
    owner.items.Add(this);
    return;
  }
  delete data_;
  hostlib::RaiseBridgeError();
}

HostItem::~HostItem() {
  if (data_->dialog != nullptr) HostToolkitAccess::Of(*data_->dialog).items.Remove(this);
  Check(BridgeItemDestroy(data_->handle));
  delete data_;
}

HostDialog* HostItem::GetDialog() const { return data_->dialog; }
int16_t HostItem::GetItemNumber() const { return data_->number; }

HostButton::HostButton(HostDialog& dialog, int16_t itemNumber) : HostItem(dialog, itemNumber, kBridgeButton) {}
void HostButton::Attach(HostButtonObserver& observer) {
  HostToolkitAccess::Attach(*this, nullptr, Handle(*this), kBridgeButtonObserver, observer, &observer, this);
}
void HostButton::Detach(HostButtonObserver& observer) {
  HostToolkitAccess::Detach(*this, nullptr, Handle(*this), kBridgeButtonObserver, observer, &observer);
}
void HostButton::AttachCompound(HostCompoundItemObserver& observer) {
  if (auto* button = dynamic_cast<HostButtonObserver*>(&observer)) Attach(*button);
}
void HostButton::DetachCompound(HostCompoundItemObserver& observer) {
  if (auto* button = dynamic_cast<HostButtonObserver*>(&observer)) Detach(*button);
}

HostStaticText::HostStaticText(HostDialog& dialog, int16_t itemNumber)
    : HostItem(dialog, itemNumber, kBridgeStaticText) {}
void HostStaticText::SetText(const char* text) { Check(BridgeStaticTextSet(Handle(*this), text)); }
const char* HostStaticText::GetText() const {
  const char* text = nullptr;
  Check(BridgeStaticTextGet(Handle(*this), &text));
  return text;
}
// A static text sends no events of its own.
void HostStaticText::AttachCompound(HostCompoundItemObserver&) {}
void HostStaticText::DetachCompound(HostCompoundItemObserver&) {}

HostPushRadio::HostPushRadio(HostDialog& dialog, int16_t itemNumber)
    : HostItem(dialog, itemNumber, kBridgePushRadio) {}
void HostPushRadio::Select() { Check(BridgeRadioSelect(Handle(*this))); }
bool HostPushRadio::IsSelected() const {
  bool selected = false;
  Check(BridgeRadioIsSelected(Handle(*this), &selected));
  return selected;
}
void HostPushRadio::Attach(HostRadioItemObserver& observer) {
  HostToolkitAccess::Attach(*this, nullptr, Handle(*this), kBridgeRadioItemObserver, observer, &observer, this);
}
void HostPushRadio::Detach(HostRadioItemObserver& observer) {
  HostToolkitAccess::Detach(*this, nullptr, Handle(*this), kBridgeRadioItemObserver, observer, &observer);
}
void HostPushRadio::AttachCompound(HostCompoundItemObserver& observer) {
  if (auto* radio = dynamic_cast<HostRadioItemObserver*>(&observer)) Attach(*radio);
}
void HostPushRadio::DetachCompound(HostCompoundItemObserver& observer) {
  if (auto* radio = dynamic_cast<HostRadioItemObserver*>(&observer)) Detach(*radio);
}

// ---- List box --------------------------------------------------------------------------------

HostMultiSelListBox::HostMultiSelListBox(HostDialog& dialog, int16_t itemNumber)
    : HostItem(dialog, itemNumber, kBridgeMultiSelListBox) {}

void HostMultiSelListBox::SetColumnCount(int16_t count) { Command(*this, kBridgeListSetColumnCount, count); }
int16_t HostMultiSelListBox::GetColumnCount() const { return Query(*this, kBridgeListColumnCount); }
void HostMultiSelListBox::SetColumnGeometry(int16_t column, int16_t begin, int16_t end,
                                            int16_t justification, int16_t truncation) {
  Command(*this, kBridgeListSetColumnGeometry, column, begin, end, justification, truncation);
}
void HostMultiSelListBox::SetColumnOwnerDrawn(int16_t column, bool ownerDrawn) {
  Command(*this, kBridgeListSetColumnOwnerDrawn, column, ownerDrawn ? 1 : 0);
}
void HostMultiSelListBox::SetSearchColumn(int16_t column) { Command(*this, kBridgeListSetSearchColumn, column); }
int16_t HostMultiSelListBox::GetSearchColumn() const { return Query(*this, kBridgeListSearchColumn); }
int16_t HostMultiSelListBox::GetItemWidth() const { return Query(*this, kBridgeListItemWidth); }
int16_t HostMultiSelListBox::GetItemHeight() const { return Query(*this, kBridgeListItemHeight); }
bool HostMultiSelListBox::AppendItem() { return Command(*this, kBridgeListAppendItem) != 0; }
bool HostMultiSelListBox::AppendSeparator() { return Command(*this, kBridgeListAppendSeparator) != 0; }
int16_t HostMultiSelListBox::GetItemCount() const { return Query(*this, kBridgeListItemCount); }
bool HostMultiSelListBox::IsSeparator(int16_t item) const {
  return Query(*this, kBridgeListIsSeparator, item) != 0;
}
void HostMultiSelListBox::SetItemText(int16_t item, int16_t column, const char* text) {
  Check(BridgeListSetItemText(Handle(*this), item, column, text));
}
const char* HostMultiSelListBox::GetItemText(int16_t item, int16_t column) const {
  const char* text = nullptr;
  Check(BridgeListGetItemText(Handle(*this), item, column, &text));
  return text;
}
void HostMultiSelListBox::DisableDraw() { Command(*this, kBridgeListDisableDraw); }
void HostMultiSelListBox::EnableDraw() { Command(*this, kBridgeListEnableDraw); }
void HostMultiSelListBox::Redraw() { Command(*this, kBridgeListRedraw); }
void HostMultiSelListBox::SelectItem(int16_t item) { Command(*this, kBridgeListSelectItem, item); }
void HostMultiSelListBox::DeselectItem(int16_t item) { Command(*this, kBridgeListDeselectItem, item); }
bool HostMultiSelListBox::IsItemSelected(int16_t item) const {
  return Query(*this, kBridgeListIsItemSelected, item) != 0;
}
int16_t HostMultiSelListBox::GetSelectedCount() const { return Query(*this, kBridgeListSelectedCount); }
int16_t HostMultiSelListBox::GetSelectedItems(int16_t* items, int16_t maxCount) const {
  int16_t written = 0;
  Check(BridgeListSelectedItems(Handle(*this), items, maxCount, &written));
  return written;
}
void HostMultiSelListBox::Attach(HostListBoxObserver& observer) {
  HostToolkitAccess::Attach(*this, nullptr, Handle(*this), kBridgeListBoxObserver, observer, &observer, this);
}
void HostMultiSelListBox::Detach(HostListBoxObserver& observer) {
  HostToolkitAccess::Detach(*this, nullptr, Handle(*this), kBridgeListBoxObserver, observer, &observer);
}
void HostMultiSelListBox::AttachCompound(HostCompoundItemObserver& observer) {
  if (auto* list = dynamic_cast<HostListBoxObserver*>(&observer)) Attach(*list);
}
void HostMultiSelListBox::DetachCompound(HostCompoundItemObserver& observer) {
  if (auto* list = dynamic_cast<HostListBoxObserver*>(&observer)) Detach(*list);
}

HostCompoundItemObserver::~HostCompoundItemObserver() = default;

void HostCompoundItemObserver::AttachToAllItems(HostDialog& dialog) {
  const hostlib::PointerList<HostItem>& items = HostToolkitAccess::Of(dialog).items;
  for (uint32_t i = 0; i < items.size(); ++i) items[i]->AttachCompound(*this);
}

void HostCompoundItemObserver::DetachFromAllItems(HostDialog& dialog) {
  const hostlib::PointerList<HostItem>& items = HostToolkitAccess::Of(dialog).items;
  for (uint32_t i = 0; i < items.size(); ++i) items[i]->DetachCompound(*this);
}
