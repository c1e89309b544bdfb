// Whole-file reading and saving for the stand-in host and the tools. A save never destroys
// what it replaces: a regular file is written to a fresh temporary file beside it, synced
// and renamed over it with its permissions kept; a link is followed and kept; a device or
// pipe is written in place. Failures name the user's file and why, in one wording on both
// builds.
#pragma once
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace standin {

// What went wrong, told apart where a caller or the user acts differently on each.
enum class FileFault {
  kNone,
  kNotFound,
  kPermissionDenied,
  kNoSpace,
  kIsFolder,
  kNotRegularFile,
  kTooLarge,
  kOther,
};

struct FileOutcome {
  FileFault fault = FileFault::kNone;
  std::string message;  // like "cannot save db.json: Permission denied"; empty on success
  explicit operator bool() const { return fault == FileFault::kNone; }
};

// No colour file or attribute database comes near this; a larger file is refused rather than
// read into memory.
constexpr uint64_t kMaxWholeFileBytes = uint64_t{256} << 20;

// A regular file of at most kMaxWholeFileBytes; a folder, a device or a pipe is refused.
FileOutcome ReadWholeFile(const std::filesystem::path& path, std::string* bytes);
// Replaces the file's contents with `bytes` completely or not at all. A file the user may not
// write, or whose folder takes no new file, is refused and left as it was.
FileOutcome WriteWholeFile(const std::filesystem::path& path, const std::string& bytes);
// What WriteWholeFile would refuse before writing anything, for a caller that has work to do
// before it saves: a folder, a file the user may not write, a folder that is not there.
FileOutcome CheckSavable(const std::filesystem::path& path);
// Flushes `out`, which a program's output went to: a full disk or a closed pipe there fails
// as a save would, told as "cannot write NAME: REASON".
FileOutcome FlushOutput(std::ostream& out, const std::string& name);

}  // namespace standin
