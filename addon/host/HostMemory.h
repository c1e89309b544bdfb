// Host memory blocks: handles (relocatable blocks) and pointers (fixed blocks).
#pragma once
#include <cstdint>
#include "addon/host/HostApi.h"
#include "addon/host/HostTypes.h"

constexpr uint32_t kHostMemoryFlags = 2;  // the flags the add-on passes to every allocation: clear

// Returns a handle to a block of `size` bytes, or nullptr. Flags 2 clears the block.
HOST_API HostHandle AllocHandle(uint32_t size, uint32_t flags, int32_t reserved);
// Releases the handle (nullptr is accepted) and sets it to nullptr.
HOST_API void FreeHandle(HostHandle* handle);
// Resizes the handle's block, keeping its bytes; the block may move. Returns 0 on success.
HOST_API HostResult SetHandleSize(HostHandle handle, uint32_t size);
HOST_API uint32_t GetHandleSize(HostHandle handle);

// Returns a fixed block of `size` bytes, or nullptr. Flags 2 clears the block.
HOST_API void* AllocPointer(uint32_t size, uint32_t flags, int32_t reserved);
// Releases the block (nullptr is accepted) and sets the pointer to nullptr.
HOST_API void FreePointer(void** pointer);

HOST_API void ClearMemory(void* block, uint32_t size);
HOST_API void CopyMemory(void* target, const void* source, uint32_t size);
