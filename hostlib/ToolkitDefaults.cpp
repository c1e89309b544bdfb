// What every form of the host library's toolkit shares: the list item update event, the
// loud stop of an observer destroyed while attached, and the observers' default handling of
// every event, which is nothing (a close request from the close box or Escape closes the
// dialog with kDialogCancel after its observers heard it).
#include <cstdio>
#include <cstdlib>

#include "addon/host/HostDialogs.h"

HostListBoxItemUpdateEvent::HostListBoxItemUpdateEvent(HostMultiSelListBox* source, int16_t listItem,
                                                       int16_t column, int16_t width, int16_t height,
                                                       HDC drawContext)
    : source_(source), listItem_(listItem), column_(column), width_(width), height_(height),
      drawContext_(drawContext) {}

bool HostListBoxItemUpdateEvent::IsSeparator() const {
  return source_ != nullptr && source_->IsSeparator(listItem_);
}

void HostPanelObserver::PanelOpened(const HostPanelOpenEvent&) {}
void HostPanelObserver::PanelCloseRequested(const HostPanelCloseEvent&) {}
void HostButtonObserver::ButtonClicked(const HostButtonClickEvent&) {}
HostListBoxDragSourceObserver::~HostListBoxDragSourceObserver() = default;
void HostListBoxDragSourceObserver::ListBoxDragStarting(const HostDragEvent&) {}
HostListBoxDropTargetObserver::~HostListBoxDropTargetObserver() = default;
void HostListBoxDropTargetObserver::ListBoxDropped(const HostDragEvent&) {}
void HostListBoxObserver::ListBoxSelectionChanged(const HostListBoxSelectionEvent&) {}
void HostListBoxObserver::ListBoxDoubleClicked(const HostListBoxDoubleClickEvent&) {}
void HostListBoxObserver::ListBoxItemUpdate(const HostListBoxItemUpdateEvent&) {}
HostRadioItemDragSourceObserver::~HostRadioItemDragSourceObserver() = default;
void HostRadioItemDragSourceObserver::RadioItemDragStarting(const HostDragEvent&) {}
HostRadioItemDropTargetObserver::~HostRadioItemDropTargetObserver() = default;
void HostRadioItemDropTargetObserver::RadioItemDropped(const HostDragEvent&) {}
void HostRadioItemObserver::RadioItemChanged(const HostRadioItemChangeEvent&) {}

// An attached observer that goes would leave its sources calling freed memory; the owner's
// fault is stopped where it happens rather than at some later event.
HostObserver::~HostObserver() {
  if (attachments_ == 0) return;
  std::fprintf(stderr, "host toolkit: an observer was destroyed while attached to %d source(s)\n",
               static_cast<int>(attachments_));
  std::fflush(stderr);
  std::abort();
}
