// Inside the host library: what its dialog, item and event source classes hold — the
// stand-in's handle for each, and the add-on's own objects that events are delivered to.
#pragma once
#include "addon/host/HostDialogs.h"
#include "hostlib/PointerList.h"
#include "standin/bridge/StandinBridge.h"

struct HostEventSource::Observers {
  hostlib::PointerList<HostObserver> list;
};

struct HostDialog::Data {
  BridgeDialog handle = nullptr;
  hostlib::PointerList<HostItem> items;  // in the order they were bound
};

struct HostItem::Data {
  BridgeItem handle = nullptr;
  HostDialog* dialog = nullptr;  // nullptr once the dialog is gone
  int16_t number = 0;
};

struct HostToolkitAccess {
  static HostDialog::Data& Of(const HostDialog& dialog) { return *dialog.data_; }
  static HostItem::Data& Of(const HostItem& item) { return *item.data_; }
  static hostlib::PointerList<HostObserver>& ObserversOf(const HostEventSource& source) {
    return source.observers_->list;
  }
  static int32_t& AttachmentsOf(HostObserver& observer) { return observer.attachments_; }

  // Attaches `observer` to `source` once, as the stand-in's observer of `kind` on the
  // dialog or item `handle`; `typedObserver` and `typedSource` are what its events carry.
  static void Attach(HostEventSource& source, BridgeDialog dialog, BridgeItem item, int32_t kind,
                     HostObserver& observer, void* typedObserver, void* typedSource);
  static void Detach(HostEventSource& source, BridgeDialog dialog, BridgeItem item, int32_t kind,
                     HostObserver& observer, void* typedObserver);
};

namespace hostlib {
// Makes this library the receiver of the stand-in's events, before its first dialog.
void ListenForEvents();
}  // namespace hostlib
