// The lock of a file over POSIX record locks on ".NAME.lock" beside it: the system drops a
// lock with its process, and tells a waiting program which process holds it. The lock file
// is removed by the last holder, under its lock; a program that finds the name taken by a
// newer lock file after its wait takes that one instead.
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>
#include "common/WholeFilePosix.h"

namespace standin {
namespace {

namespace fs = std::filesystem;
using namespace wholefile;

constexpr int kMaxLinkHops = 40;  // the kernel's own limit on a chain of links
constexpr auto kPollInterval = std::chrono::milliseconds(20);

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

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

Action ActionOf(LockKind kind) { return kind == LockKind::kExclusive ? Action::kSave : Action::kRead; }

// The program holding a lock that conflicts with `type`, as "NAME (process N)", or empty
// when it let go meanwhile.
std::string Holder(int fd, short type) {
  struct flock probe {};
  probe.l_type = type;
  probe.l_whence = SEEK_SET;
  if (fcntl(fd, F_GETLK, &probe) != 0 || probe.l_type == F_UNLCK) return std::string();
  const std::string process = "process " + std::to_string(probe.l_pid);
  std::string name;
  std::getline(std::ifstream("/proc/" + std::to_string(probe.l_pid) + "/comm"), name);
  return name.empty() ? process : name + " (" + process + ")";
}

std::string Seconds(double seconds) {
  std::ostringstream text;
  text << seconds << " s";
  return text.str();
}

// The folder, name and first look of the file a lock is for; links are followed once, here.
FileOutcome Place(const fs::path& path, FileLock::State* state) {
  const Action action = ActionOf(state->kind);
  fs::path file;
  if (const int error = FollowLinks(path, &file)) return SystemFailure(action, path, error);
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) {
    // A link such as /dev/stdout to a file that has no name any more: no path to save at.
    struct stat end {};
    if (stat(file.c_str(), &end) != 0 || !SameFile(end, status))
      return Failure(action, path, FileFault::kNotRegularFile, "", "it names no file that a save could replace");
  }
  state->folder.Take(open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (state->folder.get() < 0) return SystemFailure(action, path, errno);
  state->name = file.filename().string();
  state->lockName = LockName(state->name);
  return {};
}

// What a save would refuse before writing anything: a file the user may not write, a folder
// that takes no new file.
FileOutcome CheckSavable(const FileLock::State& state) {
  if (state.found.exists) {
    if (!S_ISREG(state.found.status.st_mode))
      return Failure(Action::kSave, state.shown, FileFault::kChanged, "Changed by another program",
                     Difference(Identity(), state.found));
    // Opening for writing, without changing anything yet, asks the system itself whether
    // this user may write the file.
    Descriptor probe(openat(state.folder.get(), state.name.c_str(),
                            O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    if (probe.get() < 0) return SystemFailure(Action::kSave, state.shown, errno);
  }
  if (faccessat(state.folder.get(), ".", W_OK | X_OK, AT_EACCESS) != 0) return FolderFailure(state.shown, errno);
  return {};
}

// Opens the lock file, creating it; -1 with errno set when it cannot be. A reader may read
// under another user's lock file, which it cannot write.
int OpenLockFile(const FileLock::State& state) {
  const int flags = O_CREAT | O_NOFOLLOW | O_CLOEXEC;
  const int fd = openat(state.folder.get(), state.lockName.c_str(), O_RDWR | flags, 0666);
  if (fd >= 0 || errno != EACCES || state.kind == LockKind::kExclusive) return fd;
  return openat(state.folder.get(), state.lockName.c_str(), O_RDONLY | flags, 0666);
}

// Whether the lock file held is still the one of that name: a holder that left removed it.
bool StillTheLockFile(const FileLock::State& state) {
  struct stat held {};
  Identity named;
  return fstat(state.lockFile.get(), &held) == 0 && IdentityAt(state.folder.get(), state.lockName, &named) == 0 &&
         named.exists && SameFile(held, named.status);
}

bool TryLock(int fd, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  return fcntl(fd, F_SETLK, &lock) == 0;
}

FileOutcome Acquire(FileLock::State* state, const LockWait& wait) {
  const short type = state->kind == LockKind::kExclusive ? F_WRLCK : F_RDLCK;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wait.seconds);
  std::string holder;
  for (;;) {
    state->lockFile.Take(OpenLockFile(*state));
    if (state->lockFile.get() < 0) return FolderFailure(state->shown, errno);
    for (;;) {
      if (TryLock(state->lockFile.get(), type)) break;
      if (errno != EAGAIN && errno != EACCES) return SystemFailure(ActionOf(state->kind), state->shown, errno);
      if (const std::string now = Holder(state->lockFile.get(), type); !now.empty()) {
        if (holder.empty() && wait.tell && wait.seconds > 0)
          wait.tell(state->shown.u8string() + " is in use by " + now + "; waiting up to " + Seconds(wait.seconds));
        holder = now;
      }
      if (std::chrono::steady_clock::now() >= deadline)
        return Failure(ActionOf(state->kind), state->shown, FileFault::kBusy, "In use by " + holder,
                       "waited " + Seconds(wait.seconds));
      std::this_thread::sleep_for(kPollInterval);
    }
    if (StillTheLockFile(*state)) return {};
  }
}

}  // namespace

FileLock::State::~State() {
  if (lockFile.get() < 0) return;
  // The last holder removes the lock file; a reader knows it is the last when it can take
  // the lock for itself.
  if (kind == LockKind::kExclusive || TryLock(lockFile.get(), F_WRLCK)) {
    if (StillTheLockFile(*this)) unlinkat(folder.get(), lockName.c_str(), 0);
  }
}

FileLock::FileLock() = default;
FileLock::~FileLock() = default;
FileLock::FileLock(FileLock&& other) noexcept = default;
FileLock& FileLock::operator=(FileLock&& other) noexcept = default;
bool FileLock::held() const { return state_ != nullptr && state_->lockFile.get() >= 0; }
void FileLock::Set(std::unique_ptr<State> state) { state_ = std::move(state); }

FileOutcome LockFile(const fs::path& path, LockKind kind, const LockWait& wait, FileLock* lock) {
  auto state = std::make_unique<FileLock::State>();
  state->shown = path;
  state->kind = kind;
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return Failure(ActionOf(kind), path, FileFault::kIsFolder);
    if (!S_ISREG(status.st_mode)) {
      state->inPlace = true;
      lock->Set(std::move(state));
      return {};
    }
  } else if (errno != ENOENT) {
    return SystemFailure(ActionOf(kind), path, errno);
  }
  if (FileOutcome placed = Place(path, state.get()); !placed) {
    // Nothing to read under a lock: the read itself says what is missing.
    if (kind == LockKind::kShared) return {};
    return placed;
  }
  if (kind == LockKind::kExclusive) {
    if (const int error = IdentityAt(state->folder.get(), state->name, &state->found))
      return SystemFailure(Action::kSave, path, error);
    if (FileOutcome savable = CheckSavable(*state); !savable) return savable;
  }
  if (FileOutcome acquired = Acquire(state.get(), wait); !acquired) {
    // A reader in a folder that takes no lock file reads without one: nobody can save there.
    if (kind == LockKind::kShared && acquired.fault != FileFault::kBusy) return {};
    state->lockFile.Take(-1);
    return acquired;
  }
  // What the file is once nobody else may save it.
  if (const int error = IdentityAt(state->folder.get(), state->name, &state->found))
    return SystemFailure(ActionOf(kind), path, error);
  lock->Set(std::move(state));
  return {};
}

}  // namespace standin
