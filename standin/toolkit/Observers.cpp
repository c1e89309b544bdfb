// Event sources and observers: attaching, detaching, and the loud stop when an observer is
// destroyed while still attached.
#include <cstdio>
#include <cstdlib>

#include "standin/toolkit/ToolkitState.h"

struct HostEventSource::Observers {
  std::vector<HostObserver*> list;
};

std::vector<HostObserver*>& HostToolkitAccess::ObserversOf(const HostEventSource& source) {
  return source.observers_->list;
}

HostEventSource::HostEventSource() : observers_(new Observers) {}

HostEventSource::~HostEventSource() {
  for (HostObserver* observer : observers_->list) --observer->attachments_;
  delete observers_;
}

// Attaching twice is one attachment: the source sends each event once per observer.
void HostEventSource::AttachObserver(HostObserver* observer) {
  std::vector<HostObserver*>& list = observers_->list;
  if (std::find(list.begin(), list.end(), observer) != list.end()) return;
  list.push_back(observer);
  ++observer->attachments_;
}

void HostEventSource::DetachObserver(HostObserver* observer) {
  std::vector<HostObserver*>& list = observers_->list;
  const auto found = std::find(list.begin(), list.end(), observer);
  if (found == list.end()) return;
  list.erase(found);
  --observer->attachments_;
}

// An attached observer that goes would leave its sources calling freed memory; the owner's
// fault is stopped where it happens rather than at some later event.
HostObserver::~HostObserver() {
  if (attachments_ == 0) return;
  std::fprintf(stderr, "host toolkit: an observer was destroyed while attached to %d source(s)\n",
               static_cast<int>(attachments_));
  std::fflush(stderr);
  std::abort();
}

void HostPanel::Attach(HostPanelObserver& observer) { AttachObserver(&observer); }
void HostPanel::Detach(HostPanelObserver& observer) { DetachObserver(&observer); }

HostCompoundItemObserver::~HostCompoundItemObserver() = default;

void HostCompoundItemObserver::AttachToAllItems(HostDialog& dialog) {
  for (HostItem* item : HostToolkitAccess::Of(dialog).items) item->AttachCompound(*this);
}

void HostCompoundItemObserver::DetachFromAllItems(HostDialog& dialog) {
  for (HostItem* item : HostToolkitAccess::Of(dialog).items) item->DetachCompound(*this);
}
