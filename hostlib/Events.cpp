// The toolkit's events as the add-on's observers receive them: each one the stand-in hands
// back is delivered to the observer it was attached for, and an error its handler raises is
// held while the stand-in unwinds (ErrorsInFlight.h).
#include "hostlib/ErrorsInFlight.h"
#include "hostlib/ToolkitState.h"

namespace {

template <typename Observer>
Observer& To(const BridgeEvent& event) { return *static_cast<Observer*>(event.observer); }
template <typename Source>
Source* From(const BridgeEvent& event) { return static_cast<Source*>(event.source); }

void Deliver(const BridgeEvent& event) {
  switch (event.kind) {
    case kBridgePanelOpened:
      return To<HostPanelObserver>(event).PanelOpened({From<HostPanel>(event)});
    case kBridgePanelCloseRequested:
      return To<HostPanelObserver>(event).PanelCloseRequested({From<HostPanel>(event), event.response});
    case kBridgeButtonClicked:
      return To<HostButtonObserver>(event).ButtonClicked({From<HostButton>(event)});
    case kBridgeRadioItemChanged:
      return To<HostRadioItemObserver>(event).RadioItemChanged({From<HostPushRadio>(event)});
    case kBridgeListBoxSelectionChanged:
      return To<HostListBoxObserver>(event).ListBoxSelectionChanged(
          {From<HostMultiSelListBox>(event), event.listItem});
    case kBridgeListBoxDoubleClicked:
      return To<HostListBoxObserver>(event).ListBoxDoubleClicked(
          {From<HostMultiSelListBox>(event), event.listItem});
    case kBridgeListBoxItemUpdate:
      return To<HostListBoxObserver>(event).ListBoxItemUpdate(HostListBoxItemUpdateEvent(
          From<HostMultiSelListBox>(event), event.listItem, event.column, event.width, event.height,
          static_cast<HDC>(event.drawContext)));
  }
}

BridgeStatus HandleEvent(const BridgeEvent* event) {
  try {
    Deliver(*event);
    return kBridgeOk;
  } catch (...) {
    hostlib::HoldCurrentError();
    return kBridgeRaised;
  }
}

}  // namespace

void hostlib::ListenForEvents() { BridgeSetEventHandler(&HandleEvent); }
