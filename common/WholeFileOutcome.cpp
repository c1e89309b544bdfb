// Failure messages of whole-file reading and saving.
#include "common/WholeFileOutcome.h"
#include <cerrno>
#include <cstring>
#if defined(_WIN32)
#  include <windows.h>
#endif

namespace standin::wholefile {
namespace {

std::string Reason(FileFault fault, const std::string& systemText) {
  switch (fault) {
    case FileFault::kNotFound: return "No such file or directory";
    case FileFault::kPermissionDenied: return "Permission denied";
    case FileFault::kNoSpace: return "No space left on device";
    case FileFault::kIsFolder: return "Is a folder";
    case FileFault::kNotRegularFile: return "Not a regular file";
    case FileFault::kTooLarge: return "Larger than " + std::to_string(kMaxWholeFileBytes >> 20) + " MiB";
    default: return systemText.empty() ? std::string("Input/output error") : systemText;
  }
}

}  // namespace

FileOutcome Failure(Action action, const std::filesystem::path& path, FileFault fault,
                    const std::string& systemText, const std::string& detail) {
  FileOutcome outcome;
  outcome.fault = fault;
  static const char* const kVerbs[] = {"cannot read ", "cannot save ", "cannot write "};
  outcome.message = std::string(kVerbs[static_cast<int>(action)]) + path.u8string() +
                    ": " + Reason(fault, systemText) + (detail.empty() ? "" : " (" + detail + ")");
  return outcome;
}

}  // namespace standin::wholefile

namespace standin {

FileOutcome FlushOutput(std::ostream& out, const std::string& name) {
  if (out.flush()) return {};
  // The errno of the C library's failed write is the only reason the stream keeps.
  const int error = errno;
  const std::filesystem::path shown = std::filesystem::u8path(name);
#if defined(_WIN32)
  // The C library tells a pipe whose reader went away as EINVAL; the system's own error
  // says what happened.
  const DWORD system = GetLastError();
  if (system == ERROR_NO_DATA || system == ERROR_BROKEN_PIPE || system == ERROR_PIPE_NOT_CONNECTED)
    return wholefile::Failure(wholefile::Action::kWrite, shown, FileFault::kOther, std::strerror(EPIPE));
#endif
  return wholefile::Failure(wholefile::Action::kWrite, shown, error == ENOSPC ? FileFault::kNoSpace : FileFault::kOther,
                            error != 0 ? std::strerror(error) : "");
}

}  // namespace standin
