// The host's base services as the add-on calls them, each handed to the stand-in: resource
// modules and strings, debug output, the platform conversion, memory blocks, the array manager
// and the host string.
#include <cstdarg>
#include <cstdlib>

#include "addon/host/HostArray.h"
#include "addon/host/HostMemory.h"
#include "addon/host/HostResources.h"
#include "addon/host/HostString.h"
#include "addon/host/HostText.h"
#include "hostlib/BridgeCall.h"
#include "hostlib/FormattedText.h"

using hostlib::Check;

HostResModuleId AddResourceModule(HostModuleInstance instance) {
  int32_t id = 0;
  Check(BridgeAddResourceModule(instance, &id));
  return id;
}
void RemoveResourceModule(HostResModuleId id) { Check(BridgeRemoveResourceModule(id)); }
HostResModuleId GetActiveResourceModule() {
  int32_t id = 0;
  Check(BridgeGetActiveResourceModule(&id));
  return id;
}
HostResModuleId SetActiveResourceModule(HostResModuleId id) {
  int32_t previous = 0;
  Check(BridgeSetActiveResourceModule(id, &previous));
  return previous;
}
bool LoadIndexedString(char* buffer, int32_t listId, int32_t index, int16_t module, int16_t stringKind) {
  bool loaded = false;
  Check(BridgeLoadIndexedString(buffer, listId, index, module, stringKind, &loaded));
  return loaded;
}

// Formatted here, where the caller's arguments are; the stand-in keeps the text.
void DebugPrint(const char* format, ...) {
  va_list args;
  va_start(args, format);
  char* text = hostlib::FormattedText(format, args);
  va_end(args);
  // No room to format: the format itself says what it was.
  const BridgeStatus status = BridgeDebugPrint(text != nullptr ? text : format);
  std::free(text);
  Check(status);
}

void ConvertPlatformChars(uint16_t fromPlatform, char* text, int32_t length, uint16_t toPlatform,
                          int32_t charCode) {
  Check(BridgeConvertPlatformChars(fromPlatform, text, length, toPlatform, charCode));
}

HostHandle AllocHandle(uint32_t size, uint32_t flags, int32_t reserved) {
  HostHandle handle = nullptr;
  Check(BridgeAllocHandle(size, flags, reserved, &handle));
  return handle;
}
void FreeHandle(HostHandle* handle) { Check(BridgeFreeHandle(handle)); }
HostResult SetHandleSize(HostHandle handle, uint32_t size) {
  HostResult result = 0;
  Check(BridgeSetHandleSize(handle, size, &result));
  return result;
}
uint32_t GetHandleSize(HostHandle handle) {
  uint32_t size = 0;
  Check(BridgeGetHandleSize(handle, &size));
  return size;
}
void* AllocPointer(uint32_t size, uint32_t flags, int32_t reserved) {
  void* pointer = nullptr;
  Check(BridgeAllocPointer(size, flags, reserved, &pointer));
  return pointer;
}
void FreePointer(void** pointer) { Check(BridgeFreePointer(pointer)); }

HostResult InitArray(HostArrayHeader* header, uint32_t initialCapacity, uint32_t recordSize) {
  HostResult result = 0;
  Check(BridgeInitArray(header, initialCapacity, recordSize, &result));
  return result;
}
int32_t AppendArrayRecord(HostArrayHeader* header) {
  int32_t index = 0;
  Check(BridgeAppendArrayRecord(header, &index));
  return index;
}
HostResult SortArray(HostArrayHeader* header, HostRecordCompare compare) {
  HostResult result = 0;
  Check(BridgeSortArray(header, compare, &result));
  return result;
}
HostResult DeleteArrayRecords(HostArrayHeader* header, uint32_t first, uint32_t count) {
  HostResult result = 0;
  Check(BridgeDeleteArrayRecords(header, first, count, &result));
  return result;
}
HostResult FreeArray(HostArrayHeader* header) {
  HostResult result = 0;
  Check(BridgeFreeArray(header, &result));
  return result;
}

HostString::HostString(char* buffer) { Check(BridgeStringConstruct(this, buffer)); }
HostString::~HostString() { Check(BridgeStringDestroy(this)); }
HostString& HostString::operator=(const char* text) {
  Check(BridgeStringAssign(this, text));
  return *this;
}
const char* HostString::ToCString() const {
  const char* text = nullptr;
  Check(BridgeStringText(this, &text));
  return text;
}
