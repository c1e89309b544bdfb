// Event sources and observers: attaching and detaching.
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

void HostPanel::Attach(HostPanelObserver& observer) { AttachObserver(&observer); }
void HostPanel::Detach(HostPanelObserver& observer) { DetachObserver(&observer); }

HostCompoundItemObserver::~HostCompoundItemObserver() = default;

void HostCompoundItemObserver::AttachToAllItems(HostDialog& dialog) {
  for (HostItem* item : HostToolkitAccess::Of(dialog).items) item->AttachCompound(*this);
}

void HostCompoundItemObserver::DetachFromAllItems(HostDialog& dialog) {
  for (HostItem* item : HostToolkitAccess::Of(dialog).items) item->DetachCompound(*this);
}
