// The file types that living file type managers hold, for the file dialog's filters.
#pragma once
#include <cstdint>
#include <string>
#include "addon/host/HostFiles.h"

namespace standin::files {

struct RegisteredFileType {
  std::string managerName;
  std::string description;
  std::string extension;
  uint32_t creatorCode;
  uint32_t typeCode;
};

// The type registered under `id`, or false when no living manager holds it.
bool FindFileType(HostFileTypeId id, RegisteredFileType* type);

}  // namespace standin::files
