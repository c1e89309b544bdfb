// Failure messages of whole-file reading and saving.
#include "standin/base/WholeFileOutcome.h"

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
  outcome.message = std::string(action == Action::kRead ? "cannot read " : "cannot save ") + path.u8string() +
                    ": " + Reason(fault, systemText) + (detail.empty() ? "" : " (" + detail + ")");
  return outcome;
}

}  // namespace standin::wholefile
