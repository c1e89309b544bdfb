// The host's array manager: one relocatable block of fixed-size records, 1-based, with
// position 0 a spare record. VAArray (core/) is the add-on's list over it.
#pragma once
#include <cstdint>
#include "addon/host/HostApi.h"
#include "addon/host/HostTypes.h"

struct HostArrayHeader {
  uint32_t recordCount;   // also the highest valid index
  HostHandle dataHandle;  // the block of (capacity + 1) records, or nullptr
  uint32_t recordSize;
  uint32_t capacity;      // records the block holds beside position 0
};

using HostRecordCompare = int32_t (*)(const void* a, const void* b);

HOST_API HostResult InitArray(HostArrayHeader* header, uint32_t initialCapacity, uint32_t recordSize);
// Adds one record at the end and returns its index, or a negative value (list unchanged)
// when no memory can be had.
HOST_API int32_t AppendArrayRecord(HostArrayHeader* header);
HOST_API HostResult SortArray(HostArrayHeader* header, HostRecordCompare compare);
HOST_API HostResult DeleteArrayRecords(HostArrayHeader* header, uint32_t first, uint32_t count);
HOST_API HostResult FreeArray(HostArrayHeader* header);
