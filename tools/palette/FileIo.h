// Whole-file reading and writing for the palette tool; a written file appears complete or
// not at all.
#pragma once
#include <string>

namespace palette {

bool ReadWholeFile(const std::string& path, std::string* bytes);
// Writes a temporary file beside `path` and renames it over `path`; on failure nothing is
// left behind and `error` says why.
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string* error);

}  // namespace palette
