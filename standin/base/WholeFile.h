// Whole-file reading and writing for the stand-in host and the tools; a written file
// appears complete or not at all, so that a failed write never damages what was there.
#pragma once
#include <string>
#include "addon/host/HostApi.h"

namespace standin {

HOST_API bool ReadWholeFile(const std::string& path, std::string* bytes);
// Writes a temporary file beside `path` and renames it over `path`; on failure nothing is
// left behind and `error` says why.
HOST_API bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string* error);

}  // namespace standin
