// Linear probing, kept at most half full; erasing shifts back the records that probed past
// the freed slot, so that no search ever stops short of its record.
#include "standin/attributes/NameIndex.h"
#include <functional>
#include <utility>

namespace standin {

namespace {
constexpr size_t kFirstSlots = 16;
}  // namespace

size_t NameIndex::Home(std::string_view name) const {
  return std::hash<std::string_view>{}(name) & (slots_.size() - 1);
}

int32_t NameIndex::Find(const RecordStore& records, std::string_view name) const {
  if (slots_.empty()) return -1;
  for (size_t slot = Home(name);; slot = Next(slot)) {
    const int16_t index = slots_[slot];
    if (index == kEmpty) return -1;
    if (records.HasName(static_cast<size_t>(index), name)) return index;
  }
}

bool NameIndex::Insert(const RecordStore& records, int16_t index) {
  if (2 * (used_ + 1) > slots_.size()) Rehash(records, slots_.empty() ? kFirstSlots : 2 * slots_.size());
  const std::string_view name = records.Name(static_cast<size_t>(index));
  size_t slot = Home(name);
  for (; slots_[slot] != kEmpty; slot = Next(slot)) {
    if (records.HasName(static_cast<size_t>(slots_[slot]), name)) return false;
  }
  slots_[slot] = index;
  ++used_;
  return true;
}

size_t NameIndex::SlotOf(const RecordStore& records, int16_t index) const {
  size_t slot = Home(records.Name(static_cast<size_t>(index)));
  while (slots_[slot] != index) slot = Next(slot);
  return slot;
}

void NameIndex::Erase(const RecordStore& records, int16_t index) {
  size_t freed = SlotOf(records, index);
  for (size_t slot = Next(freed); slots_[slot] != kEmpty; slot = Next(slot)) {
    // A record stays where it is when its home lies cyclically after the freed slot and no
    // later than its own slot: its search never passes the freed slot.
    const size_t home = Home(records.Name(static_cast<size_t>(slots_[slot])));
    const bool stays = freed <= slot ? (freed < home && home <= slot) : (freed < home || home <= slot);
    if (stays) continue;
    slots_[freed] = slots_[slot];
    freed = slot;
  }
  slots_[freed] = kEmpty;
  --used_;
}

void NameIndex::Rehash(const RecordStore& records, size_t slots) {
  const std::vector<int16_t> old = std::move(slots_);
  slots_.assign(slots, kEmpty);
  used_ = 0;
  for (const int16_t index : old) {
    if (index != kEmpty) Insert(records, index);
  }
}

}  // namespace standin
