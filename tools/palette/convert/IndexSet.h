// A hash set of 32-bit references whose keys the owner keeps (`Keys` hashes and compares
// them): a slot of eight bytes per item, where a set of strings would copy every key. Each
// slot keeps its key's hash, so that a probe looks at a key only when the hashes agree.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace palette {

template <class Keys>
class IndexSet {
 public:
  static constexpr uint32_t kAbsent = 0xFFFFFFFFu;

  // Room for `expected` items without growing.
  IndexSet(const Keys& keys, size_t expected) : keys_(keys) { Resize(expected); }

  // The reference held whose key equals that of `ref`; kAbsent once `ref` is added.
  uint32_t Insert(uint32_t ref) { return Insert(ref, static_cast<uint32_t>(keys_.Hash(ref))); }

 private:
  struct Slot {
    uint32_t ref = kAbsent;
    uint32_t hash = 0;
  };

  uint32_t Insert(uint32_t ref, uint32_t hash) {
    if (2 * (size_ + 1) > slots_.size()) Resize(slots_.size());
    const size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
      Slot& slot = slots_[at];
      if (slot.ref == kAbsent) {
        slot = {ref, hash};
        ++size_;
        return kAbsent;
      }
      if (slot.hash == hash && keys_.Equal(slot.ref, ref)) return slot.ref;
    }
  }

  // At least twice the slots of `items`, so that probes stay short.
  void Resize(size_t items) {
    size_t slots = 16;
    while (slots < 2 * items + 2) slots *= 2;
    std::vector<Slot> old(slots);
    old.swap(slots_);
    size_ = 0;
    for (const Slot& slot : old)
      if (slot.ref != kAbsent) Insert(slot.ref, slot.hash);
  }

  const Keys& keys_;
  std::vector<Slot> slots_;
  size_t size_ = 0;
};

}  // namespace palette
