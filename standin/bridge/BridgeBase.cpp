// The base services through the C interface: resource modules and strings, debug output,
// the platform conversion, memory blocks, the array manager and the host string.
#include <new>

#include "addon/host/HostArray.h"
#include "addon/host/HostMemory.h"
#include "addon/host/HostResources.h"
#include "addon/host/HostString.h"
#include "addon/host/HostText.h"
#include "standin/bridge/BridgeGuard.h"

using standin::bridge::Guarded;

namespace {
HostArrayHeader* Array(void* header) { return static_cast<HostArrayHeader*>(header); }
HostString* String(void* self) { return static_cast<HostString*>(self); }
}  // namespace

BridgeStatus BridgeAddResourceModule(void* instance, int32_t* id) {
  return Guarded([&] { *id = AddResourceModule(instance); });
}
BridgeStatus BridgeRemoveResourceModule(int32_t id) {
  return Guarded([&] { RemoveResourceModule(id); });
}
BridgeStatus BridgeGetActiveResourceModule(int32_t* id) {
  return Guarded([&] { *id = GetActiveResourceModule(); });
}
BridgeStatus BridgeSetActiveResourceModule(int32_t id, int32_t* previous) {
  return Guarded([&] { *previous = SetActiveResourceModule(id); });
}
BridgeStatus BridgeLoadIndexedString(char* buffer, int32_t listId, int32_t index, int16_t module,
                                     int16_t stringKind, bool* loaded) {
  return Guarded([&] { *loaded = LoadIndexedString(buffer, listId, index, module, stringKind); });
}
BridgeStatus BridgeDebugPrint(const char* text) {
  return Guarded([&] { DebugPrint("%s", text); });
}
BridgeStatus BridgeConvertPlatformChars(uint16_t fromPlatform, char* text, int32_t length,
                                        uint16_t toPlatform, int32_t charCode) {
  return Guarded([&] { ConvertPlatformChars(fromPlatform, text, length, toPlatform, charCode); });
}
BridgeStatus BridgeAllocHandle(uint32_t size, uint32_t flags, int32_t reserved, void*** handle) {
  return Guarded([&] { *handle = AllocHandle(size, flags, reserved); });
}
BridgeStatus BridgeFreeHandle(void*** handle) {
  return Guarded([&] { FreeHandle(handle); });
}
BridgeStatus BridgeSetHandleSize(void** handle, uint32_t size, int32_t* result) {
  return Guarded([&] { *result = SetHandleSize(handle, size); });
}
BridgeStatus BridgeGetHandleSize(void** handle, uint32_t* size) {
  return Guarded([&] { *size = GetHandleSize(handle); });
}
BridgeStatus BridgeAllocPointer(uint32_t size, uint32_t flags, int32_t reserved, void** pointer) {
  return Guarded([&] { *pointer = AllocPointer(size, flags, reserved); });
}
BridgeStatus BridgeFreePointer(void** pointer) {
  return Guarded([&] { FreePointer(pointer); });
}

BridgeStatus BridgeInitArray(void* header, uint32_t capacity, uint32_t recordSize, int32_t* result) {
  return Guarded([&] { *result = InitArray(Array(header), capacity, recordSize); });
}
BridgeStatus BridgeAppendArrayRecord(void* header, int32_t* index) {
  return Guarded([&] { *index = AppendArrayRecord(Array(header)); });
}
BridgeStatus BridgeSortArray(void* header, BridgeRecordCompare compare, int32_t* result) {
  return Guarded([&] { *result = SortArray(Array(header), compare); });
}
BridgeStatus BridgeDeleteArrayRecords(void* header, uint32_t first, uint32_t count, int32_t* result) {
  return Guarded([&] { *result = DeleteArrayRecords(Array(header), first, count); });
}
BridgeStatus BridgeFreeArray(void* header, int32_t* result) {
  return Guarded([&] { *result = FreeArray(Array(header)); });
}

BridgeStatus BridgeStringConstruct(void* self, char* buffer) {
  return Guarded([&] { new (self) HostString(buffer); });
}
BridgeStatus BridgeStringDestroy(void* self) {
  return Guarded([&] { String(self)->~HostString(); });
}
BridgeStatus BridgeStringAssign(void* self, const char* text) {
  return Guarded([&] { *String(self) = text; });
}
BridgeStatus BridgeStringText(const void* self, const char** text) {
  return Guarded([&] { *text = static_cast<const HostString*>(self)->ToCString(); });
}
