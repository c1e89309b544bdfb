// The array manager: the records of one list in one relocatable block of (capacity + 1)
// records, position 0 a spare one. The block doubles when it is full, so n appends cost
// O(log n) allocations.
#include "addon/host/HostArray.h"

#include <algorithm>
#include <cstring>
#include "addon/host/HostMemory.h"
#include "standin/base/StandinControl.h"

namespace {
constexpr HostResult kMemoryFull = -108;
constexpr HostResult kBadIndex = -50;
constexpr uint32_t kMinimumGrowth = 4;

int32_t arraysFreedHoldingRecords = 0;

// Sizes are worked out in 64 bits and refused when they do not fit a 32-bit block size.
uint64_t BlockBytes(uint64_t records, uint32_t recordSize) { return records * recordSize; }
bool FitsBlock(uint64_t bytes) { return bytes <= UINT32_MAX; }

char* Records(const HostArrayHeader& header) { return static_cast<char*>(*header.dataHandle); }

// Makes room for at least one record more than the count.
bool Grow(HostArrayHeader* header) {
  const uint64_t capacity = std::max<uint64_t>(uint64_t{header->capacity} * 2, kMinimumGrowth);
  const uint64_t bytes = BlockBytes(capacity + 1, header->recordSize);
  if (!FitsBlock(bytes)) return false;
  if (header->dataHandle == nullptr) {
    header->dataHandle = AllocHandle(static_cast<uint32_t>(bytes), kHostMemoryFlags, 0);
    if (header->dataHandle == nullptr) return false;
  } else if (SetHandleSize(header->dataHandle, static_cast<uint32_t>(bytes)) != 0) {
    return false;
  }
  header->capacity = static_cast<uint32_t>(capacity);
  return true;
}

// A heap sort that swaps the records themselves, needing no memory beyond the records.
void SortInPlace(char* first, uint32_t count, uint32_t size, HostRecordCompare compare) {
  const auto at = [&](uint64_t i) { return first + i * size; };
  const auto swap = [&](uint64_t i, uint64_t j) { std::swap_ranges(at(i), at(i) + size, at(j)); };
  const auto siftDown = [&](uint64_t root, uint64_t end) {
    for (uint64_t child = 2 * root + 1; child < end; root = child, child = 2 * root + 1) {
      if (child + 1 < end && compare(at(child), at(child + 1)) < 0) ++child;
      if (compare(at(root), at(child)) >= 0) return;
      swap(root, child);
    }
  };
  for (uint64_t i = count / 2; i-- > 0;) siftDown(i, count);
  for (uint64_t end = count; end-- > 1;) {
    swap(0, end);
    siftDown(0, end);
  }
}
}  // namespace

int32_t standin::ArraysFreedHoldingRecords() { return arraysFreedHoldingRecords; }

HostResult InitArray(HostArrayHeader* header, uint32_t initialCapacity, uint32_t recordSize) {
  *header = HostArrayHeader{0, nullptr, recordSize, 0};
  const uint64_t bytes = BlockBytes(uint64_t{initialCapacity} + 1, recordSize);
  if (!FitsBlock(bytes)) return kMemoryFull;
  header->dataHandle = AllocHandle(static_cast<uint32_t>(bytes), kHostMemoryFlags, 0);
  if (header->dataHandle == nullptr) return kMemoryFull;
  header->capacity = initialCapacity;
  return 0;
}

int32_t AppendArrayRecord(HostArrayHeader* header) {
  if (standin::ShouldFail(standin::FaultOperation::kAppend)) return kMemoryFull;
  if (header->recordCount >= static_cast<uint32_t>(INT32_MAX)) return kMemoryFull;
  if (header->recordCount == header->capacity && !Grow(header)) return kMemoryFull;
  return static_cast<int32_t>(++header->recordCount);
}

// Pointers to the records are sorted, so the comparison never waits on moving whole records;
// the records then move into their new order along the cycles of that order, through one
// record's room at the end of the temporary block, so that block holds the pointers and no
// copy of the records. When it cannot be had, the records are sorted where they lie: the sort
// has no failure to report.
HostResult SortArray(HostArrayHeader* header, HostRecordCompare compare) {
  const uint32_t count = header->recordCount;
  if (count < 2) return 0;
  const uint32_t size = header->recordSize;
  char* first = Records(*header) + size;
  const auto at = [&](uint64_t i) { return first + i * size; };
  const uint64_t bytes = uint64_t{count} * sizeof(const char*) + size;
  void* temporary = FitsBlock(bytes) ? AllocPointer(static_cast<uint32_t>(bytes), 0, 0) : nullptr;
  if (temporary == nullptr) {
    SortInPlace(first, count, size, compare);
    return 0;
  }

  // order[i]: where the record that belongs at i lies; once it is there, at(i) itself.
  auto** order = static_cast<const char**>(temporary);
  char* held = static_cast<char*>(temporary) + uint64_t{count} * sizeof(const char*);
  for (uint32_t i = 0; i < count; ++i) order[i] = at(i);
  std::sort(order, order + count,
            [compare](const char* a, const char* b) { return compare(a, b) < 0; });
  for (uint32_t start = 0; start < count; ++start) {
    if (order[start] == at(start)) continue;
    std::memcpy(held, at(start), size);
    for (uint64_t place = start;;) {
      const char* from = order[place];
      order[place] = at(place);
      if (from == at(start)) {
        std::memcpy(at(place), held, size);
        break;
      }
      std::memcpy(at(place), from, size);
      place = static_cast<uint64_t>(from - first) / size;
    }
  }
  FreePointer(&temporary);
  return 0;
}

HostResult DeleteArrayRecords(HostArrayHeader* header, uint32_t first, uint32_t count) {
  if (first < 1 || uint64_t{first} + count > uint64_t{header->recordCount} + 1) return kBadIndex;
  if (count == 0) return 0;
  const uint32_t size = header->recordSize;
  const uint32_t after = header->recordCount + 1 - first - count;
  char* gap = Records(*header) + uint64_t{first} * size;
  std::memmove(gap, gap + uint64_t{count} * size, uint64_t{after} * size);
  header->recordCount -= count;
  return 0;
}

HostResult FreeArray(HostArrayHeader* header) {
  if (header->recordCount != 0) ++arraysFreedHoldingRecords;
  FreeHandle(&header->dataHandle);
  header->recordCount = 0;
  header->capacity = 0;
  return 0;
}
