// Host memory blocks. A handle is the address of a master record whose first field is the
// block's address, so that *handle reaches the block wherever it has moved.
#include "addon/host/HostMemory.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include "standin/base/StandinControl.h"

namespace {
constexpr const char* kHandleCategory = "handle";
constexpr const char* kPointerCategory = "pointer";
constexpr uint32_t kClearFlag = 2;
constexpr HostResult kMemoryFull = -108;

int32_t emptyPointerFrees = 0;
int32_t memoryRefusals = 0;

// What the system's allocator answered: a refusal is counted, so that the host program can
// tell that memory ran out whatever the add-on made of the refusal.
void* Answered(void* block) {
  if (block == nullptr) ++memoryRefusals;
  return block;
}

struct MasterRecord {
  void* block;  // must stay first: the handle points at it
  uint32_t size;
};
static_assert(offsetof(MasterRecord, block) == 0, "a handle is the address of the block pointer");

// malloc(0) may answer nullptr, which would read as a failure.
void* AllocBlock(uint32_t size, uint32_t flags) {
  return Answered((flags & kClearFlag) != 0 ? std::calloc(size == 0 ? 1 : size, 1)
                                            : std::malloc(size == 0 ? 1 : size));
}

MasterRecord* Master(HostHandle handle) { return reinterpret_cast<MasterRecord*>(handle); }
}  // namespace

HostHandle AllocHandle(uint32_t size, uint32_t flags, int32_t) {
  if (standin::ShouldFail(standin::FaultOperation::kAllocation)) return nullptr;
  auto* master = static_cast<MasterRecord*>(Answered(std::malloc(sizeof(MasterRecord))));
  if (master == nullptr) return nullptr;
  master->block = AllocBlock(size, flags);
  if (master->block == nullptr) {
    std::free(master);
    return nullptr;
  }
  master->size = size;
  standin::CountCreated(kHandleCategory);
  return &master->block;
}

void FreeHandle(HostHandle* handle) {
  if (handle == nullptr || *handle == nullptr) return;
  MasterRecord* master = Master(*handle);
  std::free(master->block);
  std::free(master);
  standin::CountReleased(kHandleCategory);
  *handle = nullptr;
}

HostResult SetHandleSize(HostHandle handle, uint32_t size) {
  if (handle == nullptr) return kMemoryFull;
  MasterRecord* master = Master(handle);
  if (size > master->size && standin::ShouldFail(standin::FaultOperation::kAllocation)) return kMemoryFull;
  void* moved = Answered(std::realloc(master->block, size == 0 ? 1 : size));
  if (moved == nullptr) return kMemoryFull;
  master->block = moved;
  master->size = size;
  return 0;
}

int32_t standin::EmptyPointerFrees() { return emptyPointerFrees; }
int32_t standin::MemoryRefusals() { return memoryRefusals; }

uint32_t GetHandleSize(HostHandle handle) { return handle == nullptr ? 0 : Master(handle)->size; }

void* AllocPointer(uint32_t size, uint32_t flags, int32_t) {
  if (standin::ShouldFail(standin::FaultOperation::kAllocation)) return nullptr;
  void* block = AllocBlock(size, flags);
  if (block != nullptr) standin::CountCreated(kPointerCategory);
  return block;
}

void FreePointer(void** pointer) {
  if (pointer == nullptr || *pointer == nullptr) {
    ++emptyPointerFrees;
    return;
  }
  std::free(*pointer);
  standin::CountReleased(kPointerCategory);
  *pointer = nullptr;
}

