// Dialogs, their items and the list box through the C interface, and the observers that
// carry the toolkit's events back to the caller's own.
#include <algorithm>
#include <memory>
#include <vector>

#include "addon/host/HostDialogs.h"
#include "addon/host/HostException.h"
#include "standin/bridge/BridgeGuard.h"

using standin::bridge::ForeignHandlerError;
using standin::bridge::Guarded;

namespace {

BridgeEventHandler& Handler() {
  static BridgeEventHandler handler = nullptr;
  return handler;
}

// Hands one event to the caller; a failed handler ends the toolkit's work here.
void Deliver(BridgeEvent event) {
  if (Handler() == nullptr || Handler()(&event) != kBridgeOk) throw ForeignHandlerError();
}

// An observer of the stand-in's that stands for one of the caller's, of one kind, on one source.
class Proxy : public HostPanelObserver,
              public HostButtonObserver,
              public HostRadioItemObserver,
              public HostListBoxObserver {
 public:
  Proxy(int32_t kind, void* observer, void* source) : kind_(kind), observer_(observer), source_(source) {}
  int32_t kind() const { return kind_; }
  void* observer() const { return observer_; }

  void PanelOpened(const HostPanelOpenEvent&) override { Send(kBridgePanelOpened); }
  void PanelCloseRequested(const HostPanelCloseEvent& event) override {
    BridgeEvent sent = Event(kBridgePanelCloseRequested);
    sent.response = event.response;
    Deliver(sent);
  }
  void ButtonClicked(const HostButtonClickEvent&) override { Send(kBridgeButtonClicked); }
  void RadioItemChanged(const HostRadioItemChangeEvent&) override { Send(kBridgeRadioItemChanged); }
  void ListBoxSelectionChanged(const HostListBoxSelectionEvent& event) override {
    BridgeEvent sent = Event(kBridgeListBoxSelectionChanged);
    sent.listItem = event.listItem;
    Deliver(sent);
  }
  void ListBoxDoubleClicked(const HostListBoxDoubleClickEvent& event) override {
    BridgeEvent sent = Event(kBridgeListBoxDoubleClicked);
    sent.listItem = event.listItem;
    Deliver(sent);
  }
  void ListBoxItemUpdate(const HostListBoxItemUpdateEvent& event) override {
    BridgeEvent sent = Event(kBridgeListBoxItemUpdate);
    sent.listItem = event.GetListItem();
    sent.column = event.GetColumn();
    sent.width = event.GetWidth();
    sent.height = event.GetHeight();
    sent.drawContext = event.GetDrawContext();
    Deliver(sent);
  }

 private:
  BridgeEvent Event(int32_t kind) const {
    BridgeEvent event{};
    event.kind = kind;
    event.observer = observer_;
    event.source = source_;
    return event;
  }
  void Send(int32_t kind) const { Deliver(Event(kind)); }

  int32_t kind_;
  void* observer_;
  void* source_;
};

// A source's proxies, which live as long as it does; declared before it, so that the source
// goes first and releases them.
using Proxies = std::vector<std::unique_ptr<Proxy>>;

struct BridgedDialog {
  Proxies proxies;
  HostModalDialog dialog;
  BridgedDialog(int16_t resourceId, int16_t module) : dialog(resourceId, module) {}
};

struct BridgedItem {
  Proxies proxies;
  std::unique_ptr<HostItem> item;
};

BridgedDialog& Of(BridgeDialog dialog) { return *reinterpret_cast<BridgedDialog*>(dialog); }
BridgedItem& Of(BridgeItem item) { return *reinterpret_cast<BridgedItem*>(item); }
HostStaticText& Text(BridgeItem item) { return static_cast<HostStaticText&>(*Of(item).item); }
HostPushRadio& Radio(BridgeItem item) { return static_cast<HostPushRadio&>(*Of(item).item); }
HostMultiSelListBox& List(BridgeItem item) { return static_cast<HostMultiSelListBox&>(*Of(item).item); }

std::unique_ptr<HostItem> NewItem(HostDialog& dialog, int16_t number, int32_t itemClass) {
  switch (itemClass) {
    case kBridgeButton: return std::make_unique<HostButton>(dialog, number);
    case kBridgeStaticText: return std::make_unique<HostStaticText>(dialog, number);
    case kBridgePushRadio: return std::make_unique<HostPushRadio>(dialog, number);
    case kBridgeMultiSelListBox: return std::make_unique<HostMultiSelListBox>(dialog, number);
  }
  throw HostException(nullptr, "no such item class", __FILE__, __LINE__, -50,
                      "Dialog item missing or of another kind");
}

// Attaches or detaches `proxy` as the observer of its kind on `dialog` or `item`.
void Connect(BridgeDialog dialog, BridgeItem item, Proxy& proxy, bool attach) {
  if (dialog != nullptr) {
    HostModalDialog& panel = Of(dialog).dialog;
    return attach ? panel.Attach(static_cast<HostPanelObserver&>(proxy))
                  : panel.Detach(static_cast<HostPanelObserver&>(proxy));
  }
  HostItem& source = *Of(item).item;
  switch (proxy.kind()) {
    case kBridgeButtonObserver: {
      auto& button = static_cast<HostButton&>(source);
      return attach ? button.Attach(proxy) : button.Detach(proxy);
    }
    case kBridgeRadioItemObserver: {
      auto& radio = static_cast<HostPushRadio&>(source);
      return attach ? radio.Attach(proxy) : radio.Detach(proxy);
    }
    case kBridgeListBoxObserver: {
      auto& list = static_cast<HostMultiSelListBox&>(source);
      return attach ? list.Attach(proxy) : list.Detach(proxy);
    }
  }
}

Proxies& ProxiesOf(BridgeDialog dialog, BridgeItem item) {
  return dialog != nullptr ? Of(dialog).proxies : Of(item).proxies;
}

}  // namespace

void BridgeSetEventHandler(BridgeEventHandler handler) { Handler() = handler; }

BridgeStatus BridgeDialogCreate(int16_t resourceId, int16_t module, BridgeDialog* dialog) {
  return Guarded([&] { *dialog = reinterpret_cast<BridgeDialog>(new BridgedDialog(resourceId, module)); });
}
BridgeStatus BridgeDialogDestroy(BridgeDialog dialog) {
  return Guarded([&] { delete &Of(dialog); });
}
BridgeStatus BridgeDialogId(BridgeDialog dialog, int16_t* id) {
  return Guarded([&] { *id = Of(dialog).dialog.GetId(); });
}
BridgeStatus BridgeDialogPostClose(BridgeDialog dialog, int16_t response) {
  return Guarded([&] { Of(dialog).dialog.PostCloseRequest(response); });
}
BridgeStatus BridgeDialogInvoke(BridgeDialog dialog, bool* accepted) {
  return Guarded([&] { *accepted = Of(dialog).dialog.Invoke(); });
}

BridgeStatus BridgeItemCreate(BridgeDialog dialog, int16_t itemNumber, int32_t itemClass,
                              BridgeItem* item) {
  return Guarded([&] {
    auto box = std::make_unique<BridgedItem>();
    box->item = NewItem(Of(dialog).dialog, itemNumber, itemClass);
    *item = reinterpret_cast<BridgeItem>(box.release());
  });
}
BridgeStatus BridgeItemDestroy(BridgeItem item) {
  return Guarded([&] { delete &Of(item); });
}
BridgeStatus BridgeStaticTextSet(BridgeItem item, const char* text) {
  return Guarded([&] { Text(item).SetText(text); });
}
BridgeStatus BridgeStaticTextGet(BridgeItem item, const char** text) {
  return Guarded([&] { *text = Text(item).GetText(); });
}
BridgeStatus BridgeRadioSelect(BridgeItem item) {
  return Guarded([&] { Radio(item).Select(); });
}
BridgeStatus BridgeRadioIsSelected(BridgeItem item, bool* selected) {
  return Guarded([&] { *selected = Radio(item).IsSelected(); });
}

BridgeStatus BridgeListQueryValue(BridgeItem item, int32_t query, int16_t a, int16_t* value) {
  return Guarded([&] {
    const HostMultiSelListBox& list = List(item);
    switch (query) {
      case kBridgeListColumnCount: *value = list.GetColumnCount(); return;
      case kBridgeListSearchColumn: *value = list.GetSearchColumn(); return;
      case kBridgeListItemWidth: *value = list.GetItemWidth(); return;
      case kBridgeListItemHeight: *value = list.GetItemHeight(); return;
      case kBridgeListItemCount: *value = list.GetItemCount(); return;
      case kBridgeListSelectedCount: *value = list.GetSelectedCount(); return;
      case kBridgeListIsSeparator: *value = list.IsSeparator(a); return;
      case kBridgeListIsItemSelected: *value = list.IsItemSelected(a); return;
    }
    *value = 0;
  });
}

BridgeStatus BridgeListCommandRun(BridgeItem item, int32_t command, int16_t a, int16_t b,
                                  int16_t c, int16_t d, int16_t e, int16_t* answer) {
  return Guarded([&] {
    HostMultiSelListBox& list = List(item);
    *answer = 0;
    switch (command) {
      case kBridgeListSetColumnCount: return list.SetColumnCount(a);
      case kBridgeListSetColumnGeometry: return list.SetColumnGeometry(a, b, c, d, e);
      case kBridgeListSetColumnOwnerDrawn: return list.SetColumnOwnerDrawn(a, b != 0);
      case kBridgeListSetSearchColumn: return list.SetSearchColumn(a);
      case kBridgeListAppendItem: *answer = list.AppendItem(); return;
      case kBridgeListAppendSeparator: *answer = list.AppendSeparator(); return;
      case kBridgeListDisableDraw: return list.DisableDraw();
      case kBridgeListEnableDraw: return list.EnableDraw();
      case kBridgeListRedraw: return list.Redraw();
      case kBridgeListSelectItem: return list.SelectItem(a);
      case kBridgeListDeselectItem: return list.DeselectItem(a);
    }
  });
}

BridgeStatus BridgeListSetItemText(BridgeItem item, int16_t row, int16_t column, const char* text) {
  return Guarded([&] { List(item).SetItemText(row, column, text); });
}
BridgeStatus BridgeListGetItemText(BridgeItem item, int16_t row, int16_t column, const char** text) {
  return Guarded([&] { *text = List(item).GetItemText(row, column); });
}
BridgeStatus BridgeListSelectedItems(BridgeItem item, int16_t* items, int16_t maxCount,
                                     int16_t* written) {
  return Guarded([&] { *written = List(item).GetSelectedItems(items, maxCount); });
}

BridgeStatus BridgeAttach(BridgeDialog dialog, BridgeItem item, int32_t kind, void* observer,
                          void* source) {
  return Guarded([&] {
    Proxies& proxies = ProxiesOf(dialog, item);
    proxies.push_back(std::make_unique<Proxy>(kind, observer, source));
    Connect(dialog, item, *proxies.back(), true);
  });
}

BridgeStatus BridgeDetach(BridgeDialog dialog, BridgeItem item, int32_t kind, void* observer) {
  return Guarded([&] {
    Proxies& proxies = ProxiesOf(dialog, item);
    const auto found = std::find_if(proxies.begin(), proxies.end(), [&](const auto& proxy) {
      return proxy->kind() == kind && proxy->observer() == observer;
    });
    if (found == proxies.end()) return;
    Connect(dialog, item, **found, false);
    proxies.erase(found);
  });
}
