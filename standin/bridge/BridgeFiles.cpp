// The file library through the C interface: each object is the stand-in's own, built in the
// caller's memory, whose layout both ABIs share.
#include <new>

#include "addon/host/HostFiles.h"
#include "standin/bridge/BridgeGuard.h"

using standin::bridge::Guarded;

namespace {
template <typename Object>
Object& As(void* self) { return *static_cast<Object*>(self); }
template <typename Object>
const Object& As(const void* self) { return *static_cast<const Object*>(self); }
template <typename Object>
void Destroy(void* self) { static_cast<Object*>(self)->~Object(); }
}  // namespace

BridgeStatus BridgePathTextConstruct(void* self) {
  return Guarded([&] { new (self) HostPathText(); });
}
BridgeStatus BridgePathTextDestroy(void* self) {
  return Guarded([&] { Destroy<HostPathText>(self); });
}
BridgeStatus BridgePathTextGet(const void* self, const char** text) {
  return Guarded([&] { *text = As<HostPathText>(self).Get(); });
}

BridgeStatus BridgeFileNameConstruct(void* self) {
  return Guarded([&] { new (self) HostFileName(); });
}
BridgeStatus BridgeFileNameDestroy(void* self) {
  return Guarded([&] { Destroy<HostFileName>(self); });
}

BridgeStatus BridgeWideTextConstruct(void* self, const void* name) {
  return Guarded([&] { new (self) HostWideText(As<HostFileName>(name)); });
}
BridgeStatus BridgeWideTextDestroy(void* self) {
  return Guarded([&] { Destroy<HostWideText>(self); });
}
BridgeStatus BridgeWideTextLength(const void* self, uint32_t* length) {
  return Guarded([&] { *length = As<HostWideText>(self).GetLength(); });
}
BridgeStatus BridgeWideTextGet(const void* self, const char16_t** text) {
  return Guarded([&] { *text = As<HostWideText>(self).Get(); });
}

BridgeStatus BridgeEightBitTextConstruct(void* self, const void* wide, uint32_t start,
                                         uint32_t length, int32_t charCode, int32_t errorMode) {
  return Guarded([&] {
    new (self) HostEightBitText(As<HostWideText>(wide), start, length, charCode, errorMode);
  });
}
BridgeStatus BridgeEightBitTextDestroy(void* self) {
  return Guarded([&] { Destroy<HostEightBitText>(self); });
}
BridgeStatus BridgeEightBitTextGet(const void* self, const char** text) {
  return Guarded([&] { *text = As<HostEightBitText>(self).Get(); });
}

BridgeStatus BridgeLocationConstruct(void* self) {
  return Guarded([&] { new (self) HostFileLocation(); });
}
BridgeStatus BridgeLocationCopy(void* self, const void* other) {
  return Guarded([&] { new (self) HostFileLocation(As<HostFileLocation>(other)); });
}
BridgeStatus BridgeLocationFromPath(void* self, const void* path) {
  return Guarded([&] { new (self) HostFileLocation(As<HostPathText>(path)); });
}
BridgeStatus BridgeLocationAssign(void* self, const void* other) {
  return Guarded([&] { As<HostFileLocation>(self) = As<HostFileLocation>(other); });
}
BridgeStatus BridgeLocationDestroy(void* self) {
  return Guarded([&] { Destroy<HostFileLocation>(self); });
}
BridgeStatus BridgeLocationIsEmpty(const void* self, bool* empty) {
  return Guarded([&] { *empty = As<HostFileLocation>(self).IsEmpty(); });
}
BridgeStatus BridgeLocationLastLocalName(const void* self, void* name, int32_t* result) {
  return Guarded([&] {
    *result = As<HostFileLocation>(self).GetLastLocalName(&As<HostFileName>(name));
  });
}
BridgeStatus BridgeLocationToPath(const void* self, void* path, int32_t* result) {
  return Guarded([&] { *result = As<HostFileLocation>(self).ToPath(&As<HostPathText>(path)); });
}

BridgeStatus BridgeFileTypeConstruct(void* self, const char* description, const char* extension,
                                     uint32_t creatorCode, uint32_t typeCode, int32_t flags,
                                     int32_t (*proc)(void* typeData), const char* macTypes) {
  return Guarded([&] {
    new (self) HostFileType(description, extension, creatorCode, typeCode, flags, proc, macTypes);
  });
}
BridgeStatus BridgeFileTypeDestroy(void* self) {
  return Guarded([&] { Destroy<HostFileType>(self); });
}

BridgeStatus BridgeTypeManagerConstruct(void* self, const char* name) {
  return Guarded([&] { new (self) HostFileTypeManager(name); });
}
BridgeStatus BridgeTypeManagerDestroy(void* self) {
  return Guarded([&] { Destroy<HostFileTypeManager>(self); });
}
BridgeStatus BridgeTypeManagerRootGroup(const void* self, int32_t* group) {
  return Guarded([&] { *group = As<HostFileTypeManager>(self).GetRootGroup(); });
}
BridgeStatus BridgeTypeManagerAddType(void* self, const void* type, int32_t group, int32_t* id) {
  return Guarded([&] { *id = As<HostFileTypeManager>(self).AddType(As<HostFileType>(type), group); });
}

BridgeStatus BridgeFileConstruct(void* self, const void* location, int32_t notFoundOption,
                                 int32_t* status) {
  return Guarded([&] { new (self) HostFile(As<HostFileLocation>(location), notFoundOption, status); });
}
BridgeStatus BridgeFileDestroy(void* self) {
  return Guarded([&] { Destroy<HostFile>(self); });
}
BridgeStatus BridgeFileOpen(void* self, int32_t mode, int32_t* result) {
  return Guarded([&] { *result = As<HostFile>(self).Open(mode); });
}
BridgeStatus BridgeFileDataLength(void* self, uint32_t* length, int32_t* result) {
  return Guarded([&] { *result = As<HostFile>(self).GetDataLength(length); });
}
BridgeStatus BridgeFileRead(void* self, void* block, uint32_t length, uint32_t* bytesRead,
                            int32_t* result) {
  return Guarded([&] { *result = As<HostFile>(self).Read(block, length, bytesRead); });
}
BridgeStatus BridgeFileClose(void* self, int32_t* result) {
  return Guarded([&] { *result = As<HostFile>(self).Close(); });
}
