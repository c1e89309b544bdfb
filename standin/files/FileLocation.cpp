// File locations and the path text they are written into.
#include <cstring>
#include <string>
#include "addon/host/HostMemory.h"
#include "common/Cp1251.h"
#include "standin/base/StandinControl.h"
#include "standin/files/FileLibrary.h"
#include "standin/files/PathCodec.h"

namespace {
constexpr const char* kLocationCategory = "file location";
constexpr const char* kPathBlockCategory = "path block";

char* CopyOrNull(const char* path) { return path == nullptr ? nullptr : standin::files::CopyToNew(path); }

bool IsSeparator(char c) {
#if defined(_WIN32)
  return c == '/' || c == '\\';
#else
  return c == '/';
#endif
}

void FreeLongText(HostPathText* path) {
  if (path->longText == nullptr) return;
  void* block = path->longText;
  FreePointer(&block);
  path->longText = nullptr;
  standin::CountReleased(kPathBlockCategory);
}
}  // namespace

HostPathText::HostPathText() : shortText{}, longText(nullptr), hasText(true) {}

HostPathText::~HostPathText() { FreeLongText(this); }

const char* HostPathText::Get() const {
  if (!hasText) return nullptr;
  return longText != nullptr ? longText : shortText;
}

HostFileLocation::HostFileLocation() : path_(nullptr) { standin::CountCreated(kLocationCategory); }

HostFileLocation::HostFileLocation(const HostFileLocation& other) : path_(CopyOrNull(other.path_)) {
  standin::CountCreated(kLocationCategory);
}

HostFileLocation::HostFileLocation(const HostPathText& path) : path_(nullptr) {
  standin::CountCreated(kLocationCategory);
  const char* text = path.Get();
  if (text != nullptr && text[0] != '\0') path_ = standin::files::CopyToNew(text);
}

HostFileLocation& HostFileLocation::operator=(const HostFileLocation& other) {
  if (this != &other) {
    char* copy = CopyOrNull(other.path_);
    delete[] path_;
    path_ = copy;
  }
  return *this;
}

HostFileLocation::~HostFileLocation() {
  delete[] path_;
  standin::CountReleased(kLocationCategory);
}

bool HostFileLocation::IsEmpty() const { return path_ == nullptr; }

HostResult HostFileLocation::GetLastLocalName(HostFileName* name) const {
  if (standin::ShouldFail(standin::FaultOperation::kFile)) return kHostFileIOError;
  if (path_ == nullptr) return kHostFileEmptyLocation;
  const char* last = path_;
  for (const char* p = path_; *p != '\0'; ++p)
    if (IsSeparator(*p)) last = p + 1;
  char* copy = standin::files::CopyToNew(last);
  delete[] name->name_;
  name->name_ = copy;
  return 0;
}

HostResult HostFileLocation::ToPath(HostPathText* path) const {
  FreeLongText(path);
  path->shortText[0] = '\0';
  path->hasText = false;
  if (standin::ShouldFail(standin::FaultOperation::kFile)) return kHostFileIOError;
  if (path_ == nullptr) return kHostFileEmptyLocation;
  const uint32_t size = static_cast<uint32_t>(std::strlen(path_)) + 1;
  if (size <= HostPathText::kShortSize) {
    std::memcpy(path->shortText, path_, size);
  } else {
    void* block = AllocPointer(size, kHostMemoryFlags, 0);
    if (block == nullptr) return kHostFileNoMemory;
    standin::CountCreated(kPathBlockCategory);
    std::memcpy(block, path_, size);
    path->longText = static_cast<char*>(block);
  }
  path->hasText = true;
  return 0;
}

std::string HostFileLibrary::PathOf(const HostFileLocation& location) {
  return location.path_ == nullptr ? std::string() : std::string(location.path_);
}

void HostFileLibrary::SetPath(HostFileLocation* location, const std::string& nativePath) {
  char* copy = nativePath.empty() ? nullptr : standin::files::CopyToNew(nativePath);
  delete[] location->path_;
  location->path_ = copy;
}

std::filesystem::path HostFileLibrary::FileSystemPath(const std::string& nativePath) {
  return standin::files::ToFileSystemPath(nativePath);
}

std::optional<std::string> HostFileLibrary::NativePath(const std::string& utf8Path) {
#if defined(_WIN32)
  std::string native;
  if (!standin::Utf8ToCp1251(utf8Path, &native)) return std::nullopt;
  return native;
#else
  return utf8Path;
#endif
}
