// The host's file library: file locations and the path text, file names with their wide
// and 8-bit texts, file type registration, and file objects that read a file whole. Every
// object lives in its caller's memory with one layout in every ABI the host library is built
// in (each size asserted), since the host library builds it in place.
#pragma once
#include <cstddef>
#include <cstdint>
#include "addon/host/HostApi.h"
#include "addon/host/HostText.h"
#include "addon/host/HostTypes.h"

// Results of the file library; 0 is success.
constexpr HostResult kHostFileNotFound = -43;
constexpr HostResult kHostFileIOError = -36;
constexpr HostResult kHostFileNotOpen = -38;
constexpr HostResult kHostFileBadMode = -50;
constexpr HostResult kHostFileEndOfData = -39;
constexpr HostResult kHostFileEmptyLocation = -120;
constexpr HostResult kHostFileNoMemory = -108;
constexpr HostResult kHostFileUnknownType = -5000;

class HostFileLocation;

// A location written as a path: a 256-byte text, then a block holding a longer text (none
// at first), then a flag telling whether the buffer stands for a text at all (true at first).
struct HOST_API HostPathText {
  static constexpr uint32_t kShortSize = 256;

  HostPathText();
  ~HostPathText();  // frees the block, when there is one, with FreePointer
  HostPathText(const HostPathText&) = delete;
  HostPathText& operator=(const HostPathText&) = delete;

  // The text the buffer stands for: nullptr when the flag is false, else the block's text
  // when there is a block, else the 256-byte text.
  const char* Get() const;

  char shortText[kShortSize];
  char* longText;
  bool hasText;
};
static_assert(offsetof(HostPathText, shortText) == 0);
static_assert(offsetof(HostPathText, longText) == 256);
static_assert(offsetof(HostPathText, hasText) == 260);
static_assert(sizeof(HostPathText) == 264);

// A file's name without its folders.
class HOST_API HostFileName {
 public:
  HostFileName();
  ~HostFileName();
  HostFileName(const HostFileName&) = delete;
  HostFileName& operator=(const HostFileName&) = delete;

 private:
  friend class HostFileLocation;
  friend class HostWideText;
  char* name_;  // in the platform's path encoding; never nullptr
};
static_assert(sizeof(HostFileName) == 4);

// A text of 16-bit characters.
class HOST_API HostWideText {
 public:
  explicit HostWideText(const HostFileName& name);
  ~HostWideText();
  HostWideText(const HostWideText&) = delete;
  HostWideText& operator=(const HostWideText&) = delete;

  uint32_t GetLength() const;
  const char16_t* Get() const;  // NUL-terminated

 private:
  char16_t* text_;
  uint32_t length_;
};
static_assert(sizeof(HostWideText) == 8);

constexpr int32_t kConversionReplace = 0;  // a character the code cannot show becomes '?'

// The 8-bit form of `length` characters of a wide text from `start` (kWholeText: to its
// end), in character code `charCode` (kDefaultCharCode: code page 1251).
class HOST_API HostEightBitText {
 public:
  HostEightBitText(const HostWideText& wide, uint32_t start, uint32_t length, int32_t charCode,
                   int32_t errorMode);
  ~HostEightBitText();
  HostEightBitText(const HostEightBitText&) = delete;
  HostEightBitText& operator=(const HostEightBitText&) = delete;

  const char* Get() const;  // NUL-terminated

 private:
  char* text_;
};
static_assert(sizeof(HostEightBitText) == 4);

// Where a file is; empty until it is given one.
class HOST_API HostFileLocation {
 public:
  HostFileLocation();
  HostFileLocation(const HostFileLocation& other);
  // The location a path text stands for; empty when it stands for none.
  explicit HostFileLocation(const HostPathText& path);
  HostFileLocation& operator=(const HostFileLocation& other);
  ~HostFileLocation();

  bool IsEmpty() const;
  // Fills `name` with the location's last component.
  HostResult GetLastLocalName(HostFileName* name) const;
  // Writes the location as a path; an empty location leaves `path` standing for none.
  HostResult ToPath(HostPathText* path) const;

 private:
  friend class HostFileLibrary;  // the library's own access to the stored path
  char* path_;  // in the platform's path encoding, or nullptr when empty
};
static_assert(sizeof(HostFileLocation) == 4);

using HostFileTypeId = int32_t;    // 0 is none
using HostFileTypeGroup = int32_t;
using HostFileTypeProc = HostResult (*)(void* typeData);

// A file type: what the file dialog shows and filters by.
class HOST_API HostFileType {
 public:
  HostFileType(const char* description, const char* extension, uint32_t creatorCode,
               uint32_t typeCode, int32_t flags, HostFileTypeProc proc, const char* macTypes);
  ~HostFileType();
  HostFileType(const HostFileType&) = delete;
  HostFileType& operator=(const HostFileType&) = delete;

 private:
  friend class HostFileTypeManager;
  struct Data;
  Data* data_;
};
static_assert(sizeof(HostFileType) == 4);

// A named set of file types; its types are known to the file dialog while it lives.
class HOST_API HostFileTypeManager {
 public:
  explicit HostFileTypeManager(const char* name);
  ~HostFileTypeManager();
  HostFileTypeManager(const HostFileTypeManager&) = delete;
  HostFileTypeManager& operator=(const HostFileTypeManager&) = delete;

  HostFileTypeGroup GetRootGroup() const;
  // Registers a copy of `type` in `group`; returns its id, or 0 for an unknown group.
  HostFileTypeId AddType(const HostFileType& type, HostFileTypeGroup group);

 private:
  int32_t id_;
};
static_assert(sizeof(HostFileTypeManager) == 4);

constexpr int32_t kFileNotFoundFails = 0;  // not-found option: a missing file is an error
constexpr int32_t kFileOpenRead = 0;

// A file at a location, opened for reading.
class HOST_API HostFile {
 public:
  // `status` receives 0 when the file can be used.
  HostFile(const HostFileLocation& location, int32_t notFoundOption, HostResult* status);
  ~HostFile();
  HostFile(const HostFile&) = delete;
  HostFile& operator=(const HostFile&) = delete;

  HostResult Open(int32_t mode);
  HostResult GetDataLength(uint32_t* length);
  // Reads up to `length` bytes into `block`; `bytesRead` receives how many were read.
  // kHostFileEndOfData when the file held fewer.
  HostResult Read(void* block, uint32_t length, uint32_t* bytesRead);
  HostResult Close();

 private:
  struct Data;
  Data* data_;
};
static_assert(sizeof(HostFile) == 4);
