// The stand-in's own access to file locations: the host program gives a location its path
// (the special-folder query, the scripted file choice) and reads it back.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include "addon/host/HostApi.h"
#include "addon/host/HostFiles.h"

class HOST_API HostFileLibrary {
 public:
  // The stored path, in the platform's path encoding; empty for an empty location.
  static std::string PathOf(const HostFileLocation& location);
  static void SetPath(HostFileLocation* location, const std::string& nativePath);
  // A path in the platform's path encoding as the file system takes it.
  static std::filesystem::path FileSystemPath(const std::string& nativePath);
  // A UTF-8 path (as the programs hold them) in the platform's path encoding; none when code
  // page 1251 cannot hold it on Windows.
  static std::optional<std::string> NativePath(const std::string& utf8Path);
};
