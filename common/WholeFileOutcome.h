// What the POSIX and the Windows forms of whole-file reading and saving share: the wording
// of failures, so that a user reads the same reason on both builds, and the temporary file's
// name.
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include "common/WholeFile.h"

namespace standin::wholefile {

// The temporary file is ".NAME.SUFFIX" beside the file; NAME is cut to this many characters
// so that any name a file can have leaves room for the rest.
constexpr size_t kTemporaryStemLength = 200;

enum class Action { kRead, kSave, kWrite };

// "cannot read PATH: REASON", "cannot save PATH: REASON" or "cannot write PATH: REASON". The reason is the fault's own
// wording; `systemText` gives it for kOther, and `detail`, when given, follows in brackets.
FileOutcome Failure(Action action, const std::filesystem::path& path, FileFault fault,
                    const std::string& systemText = std::string(), const std::string& detail = std::string());

}  // namespace standin::wholefile
