// Whole-file reading and saving over POSIX calls: descriptors opened without following a
// pipe into a wait; a save made relative to the folder opened when its lock was taken, into
// a temporary file created there with O_EXCL and O_NOFOLLOW, synced and renamed over the
// file only while the name still holds the file found then; the folder synced after.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include "common/SaveCalls.h"
#include "common/WholeFilePosix.h"

namespace standin {
namespace wholefile {

int Descriptor::Close() {
  const int fd = fd_;
  fd_ = -1;
  return fd >= 0 && close(fd) != 0 ? errno : 0;
}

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

FileOutcome SystemFailure(Action action, const std::filesystem::path& path, int error) {
  return Failure(action, path, FaultOf(error), std::strerror(error));
}

FileOutcome FolderFailure(const std::filesystem::path& path, int error) {
  const FileFault fault = FaultOf(error);
  return Failure(Action::kSave, path, fault, std::strerror(error),
                 fault == FileFault::kPermissionDenied ? "its folder takes no new file" : "");
}

int WriteAll(int fd, const char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t wrote = ActiveSaveCalls().write(fd, data + done, size - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return errno;
    done += static_cast<size_t>(wrote);
  }
  return 0;
}

int IdentityAt(int folder, const std::string& name, Identity* identity) {
  *identity = Identity();
  if (fstatat(folder, name.c_str(), &identity->status, AT_SYMLINK_NOFOLLOW) == 0) {
    identity->exists = true;
    return 0;
  }
  return errno == ENOENT ? 0 : errno;
}

bool Same(const Identity& a, const Identity& b) {
  if (a.exists != b.exists) return false;
  if (!a.exists) return true;
  const struct stat& x = a.status;
  const struct stat& y = b.status;
  return x.st_dev == y.st_dev && x.st_ino == y.st_ino && x.st_mode == y.st_mode && x.st_size == y.st_size &&
         x.st_mtim.tv_sec == y.st_mtim.tv_sec && x.st_mtim.tv_nsec == y.st_mtim.tv_nsec;
}

std::string Difference(const Identity& was, const Identity& now) {
  if (!now.exists) return "it was removed or renamed";
  if (S_ISLNK(now.status.st_mode)) return "it is now a symbolic link";
  if (S_ISDIR(now.status.st_mode)) return "it is now a folder";
  if (!S_ISREG(now.status.st_mode)) return "it is now a device or a pipe";
  if (!was.exists) return "another program created it";
  if (now.status.st_ino != was.status.st_ino || now.status.st_dev != was.status.st_dev)
    return "another file took its place";
  return "another program wrote it";
}

}  // namespace wholefile

namespace {

namespace fs = std::filesystem;
using namespace wholefile;

constexpr int kTemporaryNameTries = 100;

FileOutcome Changed(const fs::path& path, const Identity& was, const Identity& now) {
  return Failure(Action::kSave, path, FileFault::kChanged, "Changed by another program", Difference(was, now));
}

uint32_t StreamTo(int fd, const ContentWriter& write) {
  SaveBuffer buffer([fd](const char* data, size_t size) { return static_cast<uint32_t>(WriteAll(fd, data, size)); });
  return StreamInto(&buffer, write);
}

}  // namespace

namespace wholefile {

// Only what was a device or a pipe when the lock was asked for, and still is one as opened:
// a regular file is never written in place.
FileOutcome WriteInPlace(const fs::path& path, const ContentWriter& write) {
  // Blocks on a pipe until someone reads it, as a shell's redirection does.
  Descriptor out(open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  if (out.get() < 0) return SystemFailure(Action::kSave, path, errno);
  Identity opened;
  opened.exists = fstat(out.get(), &opened.status) == 0;
  if (!opened.exists) return SystemFailure(Action::kSave, path, errno);
  if (S_ISREG(opened.status.st_mode) || S_ISDIR(opened.status.st_mode)) return Changed(path, Identity(), opened);
  if (const uint32_t error = StreamTo(out.get(), write)) return SystemFailure(Action::kSave, path, static_cast<int>(error));
  if (const int error = out.Close()) return SystemFailure(Action::kSave, path, error);
  return {};
}

}  // namespace wholefile

namespace {

// A temporary file of the folder, removed again unless it was renamed over the file.
class Temporary {
 public:
  explicit Temporary(int folder) : folder_(folder) {}
  ~Temporary() {
    if (!name_.empty()) {
      file_.Close();
      unlinkat(folder_, name_.c_str(), 0);
    }
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  // A name nobody else holds, made with O_EXCL and O_NOFOLLOW so that a file or link already
  // there is never opened; 0 or the errno.
  int Create(const std::string& file, mode_t mode) {
    uint32_t seed = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                    (static_cast<uint32_t>(getpid()) << 16);
    int error = EEXIST;
    for (int attempt = 0; attempt < kTemporaryNameTries && error == EEXIST; ++attempt) {
      seed = seed * 1664525u + 1013904223u;  // any change will do: O_EXCL decides
      const std::string name = TemporaryName(file, seed);
      file_.Take(ActiveSaveCalls().create(folder_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
      if (file_.get() >= 0) {
        name_ = name;
        return 0;
      }
      error = errno;
    }
    return error;
  }
  int fd() const { return file_.get(); }
  int Close() { return file_.Close(); }
  const std::string& name() const { return name_; }
  void Renamed() { name_.clear(); }

 private:
  int folder_;
  Descriptor file_;
  std::string name_;
};

// Every temporary file of `name`'s naming in the folder was left by a save that did not
// finish: a save makes them only under the lock held now. The count removed.
int RemoveStaleTemporaries(int folder, const std::string& name) {
  DIR* listing = fdopendir(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (listing == nullptr) return 0;
  int removed = 0;
  while (const dirent* entry = readdir(listing)) {
    const std::string candidate = entry->d_name;
    Identity found;
    if (!IsTemporaryOf(candidate, name) || IdentityAt(folder, candidate, &found) != 0 || !found.exists ||
        !S_ISREG(found.status.st_mode))
      continue;
    if (unlinkat(folder, candidate.c_str(), 0) == 0) ++removed;
  }
  closedir(listing);
  return removed;
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

namespace wholefile {

FileOutcome Replace(FileLock::State* state, const ContentWriter& write) {
  const fs::path& path = state->shown;
  const int folder = state->folder.get();
  const Identity& found = state->found;
  FileOutcome outcome;
  Identity now;
  if (const int error = IdentityAt(folder, state->name, &now)) return SystemFailure(Action::kSave, path, error);
  if (!Same(found, now)) return Changed(path, found, now);
  if (const int removed = RemoveStaleTemporaries(folder, state->name))
    outcome.notices.push_back(RemovedNotice(path, removed));

  Temporary temporary(folder);
  // A new file is created as any file is, so that the umask and a default ACL of the folder
  // apply; a replacing one starts private and takes the old file's rights below.
  if (const int error = temporary.Create(state->name, found.exists ? 0600 : 0666)) return FolderFailure(path, error);
  if (const uint32_t error = StreamTo(temporary.fd(), write))
    return SystemFailure(Action::kSave, path, static_cast<int>(error));
  if (found.exists) {
    if (const int error = KeepMetadata(folder, state->name, path, found.status, temporary.fd(), &outcome.notices))
      return SystemFailure(Action::kSave, path, error);
  } else if (fchmod(temporary.fd(), NewFileMode()) != 0) {
    return SystemFailure(Action::kSave, path, errno);
  }
  if (ActiveSaveCalls().sync(temporary.fd()) != 0) return SystemFailure(Action::kSave, path, errno);
  if (const int error = temporary.Close()) return SystemFailure(Action::kSave, path, error);
  if (const int error = IdentityAt(folder, state->name, &now)) return SystemFailure(Action::kSave, path, error);
  if (!Same(found, now)) return Changed(path, found, now);
  if (ActiveSaveCalls().rename(folder, temporary.name().c_str(), state->name.c_str()) != 0)
    return SystemFailure(Action::kSave, path, errno);
  temporary.Renamed();
  // The rename itself lasts through a power cut only once the folder is synced; the new
  // file is in place by then, so a failure here is not the save's.
  ActiveSaveCalls().sync(folder);
  IdentityAt(folder, state->name, &state->found);
  return outcome;
}

}  // namespace wholefile

struct FileReader::State {
  fs::path path;
  Descriptor in;
  uint64_t size = 0;
};

FileReader::FileReader() = default;
FileReader::~FileReader() = default;

uint64_t FileReader::size() const { return state_->size; }

FileOutcome FileReader::Open(const fs::path& path) {
  auto state = std::make_unique<State>();
  state->path = path;
  // O_NONBLOCK: a pipe is refused below instead of waiting for a writer.
  state->in.Take(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (state->in.get() < 0) return SystemFailure(Action::kRead, path, errno);
  struct stat status {};
  if (fstat(state->in.get(), &status) != 0) return SystemFailure(Action::kRead, path, errno);
  if (S_ISDIR(status.st_mode)) return Failure(Action::kRead, path, FileFault::kIsFolder);
  if (!S_ISREG(status.st_mode)) return Failure(Action::kRead, path, FileFault::kNotRegularFile);
  state->size = static_cast<uint64_t>(status.st_size);
  state_ = std::move(state);
  return {};
}

FileOutcome FileReader::Read(char* into, size_t capacity, size_t* got) {
  for (;;) {
    const ssize_t read = ::read(state_->in.get(), into, capacity);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return SystemFailure(Action::kRead, state_->path, errno);
    *got = static_cast<size_t>(read);
    return {};
  }
}

void PrepareProcessFiles() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
    // A descriptor opened for reading only: every write to it fails, as to a closed one.
    if (fcntl(stream, F_GETFD) < 0 && errno == EBADF) {
      const int placeholder = open("/dev/null", O_RDONLY | O_CLOEXEC);
      if (placeholder >= 0 && placeholder != stream) {
        dup2(placeholder, stream);
        close(placeholder);
      }
    }
  }
}

}  // namespace standin
