// The wording of whole-file failures, shared by the POSIX and the Windows forms so that a
// user reads the same reason on both builds.
#pragma once
#include <filesystem>
#include <string>
#include "standin/base/WholeFile.h"

namespace standin::wholefile {

enum class Action { kRead, kSave, kWrite };

// "cannot read PATH: REASON", "cannot save PATH: REASON" or "cannot write PATH: REASON". The reason is the fault's own
// wording; `systemText` gives it for kOther, and `detail`, when given, follows in brackets.
FileOutcome Failure(Action action, const std::filesystem::path& path, FileFault fault,
                    const std::string& systemText = std::string(), const std::string& detail = std::string());

}  // namespace standin::wholefile
