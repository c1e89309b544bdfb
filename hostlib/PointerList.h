// A growing list of pointers for the host library, which has no standard containers (they
// raise standard exceptions this ABI's library cannot supply): out of memory raises
// std::bad_alloc, as a container would.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <new>

namespace hostlib {

template <typename T>
class PointerList {
 public:
  PointerList() = default;
  PointerList(const PointerList&) = delete;
  PointerList& operator=(const PointerList&) = delete;
  ~PointerList() { std::free(items_); }

  uint32_t size() const { return size_; }
  T* operator[](uint32_t i) const { return items_[i]; }
  bool Contains(const T* item) const { return Find(item) != size_; }

  void Add(T* item) {
    if (size_ == capacity_) {
      const uint32_t capacity = capacity_ == 0 ? 4 : capacity_ * 2;
      void* grown = std::realloc(items_, capacity * sizeof(T*));
      if (grown == nullptr) throw std::bad_alloc();
      items_ = static_cast<T**>(grown);
      capacity_ = capacity;
    }
    items_[size_++] = item;
  }
  // Removes `item`, keeping the order of the others; false when it was not there.
  bool Remove(const T* item) {
    const uint32_t at = Find(item);
    if (at == size_) return false;
    for (uint32_t i = at + 1; i < size_; ++i) items_[i - 1] = items_[i];
    --size_;
    return true;
  }

 private:
  uint32_t Find(const T* item) const {
    for (uint32_t i = 0; i < size_; ++i)
      if (items_[i] == item) return i;
    return size_;
  }

  T** items_ = nullptr;
  uint32_t size_ = 0;
  uint32_t capacity_ = 0;
};

}  // namespace hostlib
