// Whole-file reading and saving over POSIX calls: descriptors opened without following a
// pipe into a wait, a temporary file made by mkostemp (O_EXCL) beside the real file, fsync of
// the file before the rename and of the folder after it.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "common/WholeFile.h"
#include "common/WholeFileOutcome.h"

namespace standin {
namespace {

namespace fs = std::filesystem;
using wholefile::Action;
using wholefile::Failure;

constexpr int kMaxLinkHops = 40;  // the kernel's own limit on a chain of links
constexpr size_t kReadChunk = 1 << 16;

FileFault FaultOf(int error) {
  switch (error) {
    case ENOENT: return FileFault::kNotFound;
    case EACCES:
    case EPERM: return FileFault::kPermissionDenied;
    case ENOSPC:
    case EDQUOT: return FileFault::kNoSpace;
    case EISDIR: return FileFault::kIsFolder;
    default: return FileFault::kOther;
  }
}

FileOutcome SystemFailure(Action action, const fs::path& path, int error) {
  return Failure(action, path, FaultOf(error), std::strerror(error));
}

// A file can be writable in a folder that is not: the temporary file beside it is what fails.
FileOutcome FolderFailure(const fs::path& path, int error) {
  const FileFault fault = FaultOf(error);
  return Failure(Action::kSave, path, fault, std::strerror(error),
                 fault == FileFault::kPermissionDenied ? "its folder takes no new file" : "");
}

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // 0, or the errno of a failed close (which can be the first sign of a full disk).
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd >= 0 && close(fd) != 0 ? errno : 0;
  }

 private:
  int fd_;
};

int WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return errno;
    done += static_cast<size_t>(wrote);
  }
  return 0;
}

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// The file at the end of a chain of symbolic links, or `path` when it is no link or names
// nothing yet; 0 or the errno of the chain.
int FollowLinks(fs::path path, fs::path* end) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
      if (errno != ENOENT) return errno;
      *end = path;
      return 0;
    }
    if (!S_ISLNK(status.st_mode)) {
      *end = path;
      return 0;
    }
    std::string target(4096, '\0');
    const ssize_t length = readlink(path.c_str(), &target[0], target.size());
    if (length < 0) return errno;
    if (static_cast<size_t>(length) == target.size()) return ENAMETOOLONG;
    target.resize(static_cast<size_t>(length));
    const fs::path next(target);
    path = next.is_absolute() ? next : FolderOf(path) / next;
  }
  return ELOOP;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Where and how a save goes.
struct Target {
  fs::path file;          // the regular file to replace, links followed
  bool exists = false;
  bool inPlace = false;   // a device, a pipe, or a file reached by a link that names no path
  struct stat status {};  // of the existing file
};

FileOutcome Examine(const fs::path& path, Target* target) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return Failure(Action::kSave, path, FileFault::kIsFolder);
    target->file = path;
    target->exists = true;
    target->status = status;
    if (!S_ISREG(status.st_mode)) {
      target->inPlace = true;
      return {};
    }
  } else if (errno != ENOENT) {
    return SystemFailure(Action::kSave, path, errno);
  }
  if (const int error = FollowLinks(path, &target->file)) return SystemFailure(Action::kSave, path, error);
  if (target->exists) {
    // A link such as /dev/stdout names a descriptor, not a path the file can be replaced at.
    struct stat end {};
    if (stat(target->file.c_str(), &end) != 0 || !SameFile(end, status)) {
      target->file = path;
      target->inPlace = true;
      return {};
    }
    // Opening for writing, without changing anything yet, asks the system itself whether
    // this user may write the file.
    Descriptor probe(open(target->file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (probe.get() < 0) return SystemFailure(Action::kSave, path, errno);
  }
  const fs::path folder = FolderOf(target->file);
  struct stat folderStatus {};
  if (stat(folder.c_str(), &folderStatus) != 0) return SystemFailure(Action::kSave, path, errno);
  if (!S_ISDIR(folderStatus.st_mode)) return SystemFailure(Action::kSave, path, ENOTDIR);
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    return FolderFailure(path, errno);
  return {};
}

FileOutcome WriteInPlace(const fs::path& path, const Target& target, const std::string& bytes) {
  // Blocks on a pipe until someone reads it, as a shell's redirection does.
  const int truncate = S_ISREG(target.status.st_mode) ? O_TRUNC : 0;
  Descriptor out(open(target.file.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | truncate));
  if (out.get() < 0) return SystemFailure(Action::kSave, path, errno);
  if (const int error = WriteAll(out.get(), bytes)) return SystemFailure(Action::kSave, path, error);
  if (const int error = out.Close()) return SystemFailure(Action::kSave, path, error);
  return {};
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Everything after the temporary file exists; the caller removes it on failure.
int FillAndReplace(Descriptor* temporary, const std::string& temporaryName, const Target& target,
                   const std::string& bytes) {
  if (const int error = WriteAll(temporary->get(), bytes)) return error;
  if (target.exists) {
    // Owner first: a change of owner clears the set-id bits that the mode then restores. Only
    // root may give a file away, so for others this keeps what they have.
    if (fchown(temporary->get(), target.status.st_uid, target.status.st_gid) != 0) {
      // the file stays the saving user's
    }
  }
  const mode_t mode = target.exists ? target.status.st_mode & 07777 : NewFileMode();
  if (fchmod(temporary->get(), mode) != 0) return errno;
  if (fsync(temporary->get()) != 0) return errno;
  if (const int error = temporary->Close()) return error;
  if (rename(temporaryName.c_str(), target.file.c_str()) != 0) return errno;
  return 0;
}

// The rename itself lasts through a power cut only once the folder is synced; the new file
// is in place by then, so a failure here is not the save's.
void SyncFolder(const fs::path& folder) {
  Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() >= 0) fsync(directory.get());
}

FileOutcome Replace(const fs::path& path, const Target& target, const std::string& bytes) {
  const fs::path folder = FolderOf(target.file);
  const std::string stem = target.file.filename().string().substr(0, wholefile::kTemporaryStemLength);
  std::string temporaryName = (folder / ("." + stem + ".XXXXXX")).string();
  Descriptor temporary(mkostemp(&temporaryName[0], O_CLOEXEC));
  if (temporary.get() < 0) return FolderFailure(path, errno);
  if (const int error = FillAndReplace(&temporary, temporaryName, target, bytes)) {
    temporary.Close();
    unlink(temporaryName.c_str());
    return SystemFailure(Action::kSave, path, error);
  }
  SyncFolder(folder);
  return {};
}

}  // namespace

FileOutcome ReadWholeFile(const fs::path& path, std::string* bytes) {
  // O_NONBLOCK: a pipe is refused below instead of waiting for a writer.
  Descriptor in(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (in.get() < 0) return SystemFailure(Action::kRead, path, errno);
  struct stat status {};
  if (fstat(in.get(), &status) != 0) return SystemFailure(Action::kRead, path, errno);
  if (S_ISDIR(status.st_mode)) return Failure(Action::kRead, path, FileFault::kIsFolder);
  if (!S_ISREG(status.st_mode)) return Failure(Action::kRead, path, FileFault::kNotRegularFile);
  if (static_cast<uint64_t>(status.st_size) > kMaxWholeFileBytes)
    return Failure(Action::kRead, path, FileFault::kTooLarge);
  std::string read;
  read.reserve(static_cast<size_t>(status.st_size));
  char chunk[kReadChunk];
  for (;;) {
    const ssize_t got = ::read(in.get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return SystemFailure(Action::kRead, path, errno);
    if (got == 0) break;
    read.append(chunk, static_cast<size_t>(got));
    // A file that grows while it is read is held to the same bound.
    if (read.size() > kMaxWholeFileBytes) return Failure(Action::kRead, path, FileFault::kTooLarge);
  }
  *bytes = std::move(read);
  return {};
}

FileOutcome CheckSavable(const fs::path& path) {
  Target target;
  return Examine(path, &target);
}

FileOutcome WriteWholeFile(const fs::path& path, const std::string& bytes) {
  Target target;
  if (FileOutcome refused = Examine(path, &target); !refused) return refused;
  return target.inPlace ? WriteInPlace(path, target, bytes) : Replace(path, target, bytes);
}

}  // namespace standin
