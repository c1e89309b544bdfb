// VAArray<T>: the 1-based list of fixed-size records over the host's array manager. Every
// index is checked here before it reaches the manager; the block is reached through its
// handle on every access because the manager may move it when the list grows.
#pragma once
#include <cstdint>
#include <type_traits>
#include "addon/core/Errors.h"
#include "addon/host/HostArray.h"
#include "addon/host/HostMemory.h"

// What the raised errors carry as their source file and lines.
namespace va_errors {
constexpr const char* kSourceFile = "VAArray.h";
constexpr const char* kIndexMessage = "VA::operator[]: wrong index";
constexpr uint32_t kIndexLine = 332;
constexpr const char* kPushMessage = "VA::Push: cannot allocate the needed memory!";
constexpr uint32_t kPushLine = 441;
constexpr const char* kDeleteMessage = "VA::Delete: wrong index";
constexpr uint32_t kDeleteLine = 530;
}  // namespace va_errors

template <typename T>
class VAArray {
  static_assert(std::is_trivially_copyable<T>::value, "records are copied byte for byte");

 public:
  explicit VAArray(uint32_t initialCapacity) : spare_(0) {
    InitArray(&header_, initialCapacity, sizeof(T));
    if (header_.dataHandle != nullptr) ClearMemory(*header_.dataHandle, sizeof(T));
  }
  virtual ~VAArray() {
    Delete(1, GetCount());
    FreeArray(&header_);
  }
  VAArray(const VAArray&) = delete;
  VAArray& operator=(const VAArray&) = delete;

  uint32_t GetCount() const { return header_.recordCount; }

  T* operator[](uint32_t index) const {
    if (index < 1 || index > header_.recordCount)
      throw VAIllegalIndexException(nullptr, va_errors::kIndexMessage, va_errors::kSourceFile,
                                    va_errors::kIndexLine);
    return RecordAt(index);
  }

  int32_t Push(const T& record) {
    const int32_t index = AppendArrayRecord(&header_);
    if (index < 0)
      throw BMOutOfMemoryException(nullptr, va_errors::kPushMessage, va_errors::kSourceFile,
                                   va_errors::kPushLine);
    CopyMemory(RecordAt(static_cast<uint32_t>(index)), &record, sizeof(T));
    return index;
  }

  HostResult Sort(HostRecordCompare compare) { return SortArray(&header_, compare); }

  // The bound is checked in 64 bits so that first + count cannot wrap past 2^32 and pass.
  HostResult Delete(uint32_t first, uint32_t count) {
    if (first < 1 || uint64_t{first} + count > uint64_t{header_.recordCount} + 1)
      throw VAIllegalIndexException(nullptr, va_errors::kDeleteMessage, va_errors::kSourceFile,
                                    va_errors::kDeleteLine);
    return DeleteArrayRecords(&header_, first, count);
  }

 private:
  T* RecordAt(uint32_t index) const { return static_cast<T*>(*header_.dataHandle) + index; }

  HostArrayHeader header_;
  uint32_t spare_;  // zeroed before the manager sets up the header; not used otherwise
};
