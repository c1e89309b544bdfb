// The host's file library as the add-on calls it. Each object is the stand-in's own, built
// in the add-on's memory (one layout in both ABIs, asserted in HostFiles.h); this side only
// hands over its address.
#include "addon/host/HostFiles.h"
#include "hostlib/BridgeCall.h"

using hostlib::Check;

HostPathText::HostPathText() { Check(BridgePathTextConstruct(this)); }
HostPathText::~HostPathText() { Check(BridgePathTextDestroy(this)); }
const char* HostPathText::Get() const {
  const char* text = nullptr;
  Check(BridgePathTextGet(this, &text));
  return text;
}

HostFileName::HostFileName() { Check(BridgeFileNameConstruct(this)); }
HostFileName::~HostFileName() { Check(BridgeFileNameDestroy(this)); }

HostWideText::HostWideText(const HostFileName& name) { Check(BridgeWideTextConstruct(this, &name)); }
HostWideText::~HostWideText() { Check(BridgeWideTextDestroy(this)); }
uint32_t HostWideText::GetLength() const {
  uint32_t length = 0;
  Check(BridgeWideTextLength(this, &length));
  return length;
}
const char16_t* HostWideText::Get() const {
  const char16_t* text = nullptr;
  Check(BridgeWideTextGet(this, &text));
  return text;
}

HostEightBitText::HostEightBitText(const HostWideText& wide, uint32_t start, uint32_t length,
                                   int32_t charCode, int32_t errorMode) {
  Check(BridgeEightBitTextConstruct(this, &wide, start, length, charCode, errorMode));
}
HostEightBitText::~HostEightBitText() { Check(BridgeEightBitTextDestroy(this)); }
const char* HostEightBitText::Get() const {
  const char* text = nullptr;
  Check(BridgeEightBitTextGet(this, &text));
  return text;
}

HostFileLocation::HostFileLocation() { Check(BridgeLocationConstruct(this)); }
HostFileLocation::HostFileLocation(const HostFileLocation& other) {
  Check(BridgeLocationCopy(this, &other));
}
HostFileLocation::HostFileLocation(const HostPathText& path) {
  Check(BridgeLocationFromPath(this, &path));
}
HostFileLocation& HostFileLocation::operator=(const HostFileLocation& other) {
  Check(BridgeLocationAssign(this, &other));
  return *this;
}
HostFileLocation::~HostFileLocation() { Check(BridgeLocationDestroy(this)); }
bool HostFileLocation::IsEmpty() const {
  bool empty = true;
  Check(BridgeLocationIsEmpty(this, &empty));
  return empty;
}
HostResult HostFileLocation::GetLastLocalName(HostFileName* name) const {
  HostResult result = 0;
  Check(BridgeLocationLastLocalName(this, name, &result));
  return result;
}
HostResult HostFileLocation::ToPath(HostPathText* path) const {
  HostResult result = 0;
  Check(BridgeLocationToPath(this, path, &result));
  return result;
}

HostFileType::HostFileType(const char* description, const char* extension, uint32_t creatorCode,
                           uint32_t typeCode, int32_t flags, HostFileTypeProc proc,
                           const char* macTypes) {
  Check(BridgeFileTypeConstruct(this, description, extension, creatorCode, typeCode, flags, proc,
                                macTypes));
}
HostFileType::~HostFileType() { Check(BridgeFileTypeDestroy(this)); }

HostFileTypeManager::HostFileTypeManager(const char* name) {
  Check(BridgeTypeManagerConstruct(this, name));
}
HostFileTypeManager::~HostFileTypeManager() { Check(BridgeTypeManagerDestroy(this)); }
HostFileTypeGroup HostFileTypeManager::GetRootGroup() const {
  HostFileTypeGroup group = 0;
  Check(BridgeTypeManagerRootGroup(this, &group));
  return group;
}
HostFileTypeId HostFileTypeManager::AddType(const HostFileType& type, HostFileTypeGroup group) {
  HostFileTypeId id = 0;
  Check(BridgeTypeManagerAddType(this, &type, group, &id));
  return id;
}

HostFile::HostFile(const HostFileLocation& location, int32_t notFoundOption, HostResult* status) {
  Check(BridgeFileConstruct(this, &location, notFoundOption, status));
}
HostFile::~HostFile() { Check(BridgeFileDestroy(this)); }
HostResult HostFile::Open(int32_t mode) {
  HostResult result = 0;
  Check(BridgeFileOpen(this, mode, &result));
  return result;
}
HostResult HostFile::GetDataLength(uint32_t* length) {
  HostResult result = 0;
  Check(BridgeFileDataLength(this, length, &result));
  return result;
}
HostResult HostFile::Read(void* block, uint32_t length, uint32_t* bytesRead) {
  HostResult result = 0;
  Check(BridgeFileRead(this, block, length, bytesRead, &result));
  return result;
}
HostResult HostFile::Close() {
  HostResult result = 0;
  Check(BridgeFileClose(this, &result));
  return result;
}
