// Whole-file reading and saving for the stand-in host and the tools. A save never destroys
// what it replaces: a regular file is written to a fresh temporary file beside it, synced
// and renamed over it with its permissions, owner and extended attributes kept; a link is
// followed and kept; a device or pipe is written in place. Saves of one file take turns
// through a lock beside it. Failures name the user's file and why, in one wording on both
// builds.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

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
  kBusy,     // another program holds the file's lock
  kChanged,  // the file was replaced or moved while it was being saved
  kOther,
};

struct FileOutcome {
  FileFault fault = FileFault::kNone;
  std::string message;  // like "cannot save db.json: Permission denied"; empty on success
  // What a save that succeeded did that the user did not ask for, one sentence each: the
  // stale temporary files it removed, an owner or a hard link it could not keep.
  std::vector<std::string> notices;
  explicit operator bool() const { return fault == FileFault::kNone; }
};

// No colour file or attribute database comes near this; a larger file is refused rather than
// read into memory.
constexpr uint64_t kMaxWholeFileBytes = uint64_t{256} << 20;

// How long a program waits for another one's lock before it gives up, unless told.
constexpr double kDefaultLockWaitSeconds = 5;

// A regular file of at most kMaxWholeFileBytes; a folder, a device or a pipe is refused.
FileOutcome ReadWholeFile(const std::filesystem::path& path, std::string* bytes);

// A regular file read a piece at a time, for a reader that keeps what it makes of the bytes
// rather than the bytes, and so reads a file of any size; a folder, a device or a pipe is
// refused as ReadWholeFile refuses them. Failures read "cannot read PATH: REASON".
class FileReader {
 public:
  FileReader();
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  FileOutcome Open(const std::filesystem::path& path);
  // The file's size when it was opened.
  uint64_t size() const;
  // Up to `capacity` bytes into `into`; *got is 0 at the end of the file.
  FileOutcome Read(char* into, size_t capacity, size_t* got);

  struct State;  // the platform's

 private:
  std::unique_ptr<State> state_;
};

enum class LockKind {
  kShared,     // a reader: others may read too, nobody saves
  kExclusive,  // the one program that may save the file
};

// Waiting for a lock another program holds: `tell` is called once, with a sentence naming
// the file and the holder, when the wait starts.
struct LockWait {
  double seconds = kDefaultLockWaitSeconds;
  std::function<void(const std::string&)> tell;
};

// A lock on a file, held from LockFile until it is destroyed, and released by the system
// when the process ends however it ends. An exclusive lock also fixes where a save goes: the
// folder of the file (links followed) is opened once, and the file found there when the lock
// was taken is the one a save may replace.
class FileLock {
 public:
  FileLock();
  ~FileLock();
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  bool held() const;

  struct State;  // the platform's
  State* state() const { return state_.get(); }
  void Set(std::unique_ptr<State> state);

 private:
  std::unique_ptr<State> state_;
};

// Takes the lock of `path`, waiting as `wait` says. An exclusive lock is refused, as the
// save would be, for a file or folder that could not be saved. A device or a pipe has no
// lock: the outcome is success and `lock` stays not held. One lock of a file per process.
FileOutcome LockFile(const std::filesystem::path& path, LockKind kind, const LockWait& wait, FileLock* lock);

// Writes a file's new contents; a failed write makes the stream bad, and the save fails with
// the write's own reason.
using ContentWriter = std::function<void(std::ostream& out)>;

// Replaces the file locked by `lock` (exclusive) with what `write` writes, completely or not
// at all; refused when the file is no longer the one found when the lock was taken.
FileOutcome SaveFile(const FileLock& lock, const ContentWriter& write);
// The same under a lock of its own, waiting as `wait` says; a device or a pipe is written in
// place.
FileOutcome SaveFile(const std::filesystem::path& path, const ContentWriter& write,
                              const LockWait& wait = LockWait());
// Replaces the file's contents with `bytes` completely or not at all. A file the user may not
// write, or whose folder takes no new file, is refused and left as it was.
FileOutcome WriteWholeFile(const std::filesystem::path& path, const std::string& bytes);
// Flushes `out`, which a program's output went to: a full disk or a closed pipe there fails
// as a save would, told as "cannot write NAME: REASON".
FileOutcome FlushOutput(std::ostream& out, const std::string& name);
// The same for standard output, the failure told on `err` as "PROGRAM: cannot write standard
// output: REASON"; whether the output arrived.
bool Delivered(std::ostream& out, std::ostream& err, const std::string& program);

// For a program's start: a write into a closed pipe or past the file size limit fails with
// its reason instead of ending the process, and a standard stream that was closed when the
// program started refuses writes, so that no file opened later takes its number and
// receives what was meant for it.
void PrepareProcessFiles();

}  // namespace standin
