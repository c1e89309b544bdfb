// The lock of a file over LockFileEx on ".NAME.lock" beside it, which every holder and waiter
// opens delete-on-close: the system drops the lock with its process, and the lock file goes
// when the last program that has it open ends. Each holder writes its process id into the
// lock file, outside the locked byte, for a waiting program to name it.
#include <chrono>
#include <sstream>
#include <thread>
#include "common/WholeFileWindows.h"

namespace standin {
namespace {

namespace fs = std::filesystem;
using namespace wholefile;

constexpr auto kPollInterval = std::chrono::milliseconds(20);
constexpr DWORD kLockedByte = 1u << 20;  // far past the process id written at the start
// Windows names no file "not found" when its name is longer than a volume takes (Wine does):
// the save would only fail at its very end. Every file system in use takes this many.
constexpr size_t kLongestName = 255;

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

Action ActionOf(LockKind kind) { return kind == LockKind::kExclusive ? Action::kSave : Action::kRead; }

// The path the open file has once every link is followed, or `fallback`.
fs::path FinalPath(HANDLE file, const fs::path& fallback) {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetFinalPathNameByHandleW(file, &name[0], static_cast<DWORD>(name.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return fallback;
    if (length < name.size()) return fs::path(name.substr(0, length));
    name.resize(length + 1);
  }
}

// Where a save of `path` goes and what would refuse it before anything is written.
FileOutcome Examine(const fs::path& path, FileLock::State* state) {
  const Action action = ActionOf(state->kind);
  state->file = path;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) return SystemFailure(action, path, error);
    if (path.filename().wstring().size() > kLongestName)
      return SystemFailure(action, path, ERROR_FILENAME_EXCED_RANGE);
  } else {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return Failure(action, path, FileFault::kIsFolder);
    // Read-only holds on Windows for every user, administrators included.
    if (state->kind == LockKind::kExclusive && (attributes & FILE_ATTRIBUTE_READONLY))
      return Failure(Action::kSave, path, FileFault::kPermissionDenied);
    // Opening for writing, without changing anything yet, asks the system itself whether
    // this user may write the file.
    const DWORD access = state->kind == LockKind::kExclusive ? GENERIC_WRITE : GENERIC_READ;
    Handle probe(CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!probe.valid()) return SystemFailure(action, path, GetLastError());
    state->attributes = attributes;
    if (GetFileType(probe.get()) != FILE_TYPE_DISK) {
      state->inPlace = true;
      return {};
    }
    state->file = FinalPath(probe.get(), path);
  }
  const DWORD folder = GetFileAttributesW(FolderOf(state->file).c_str());
  if (folder == INVALID_FILE_ATTRIBUTES) return SystemFailure(action, path, GetLastError());
  if (!(folder & FILE_ATTRIBUTE_DIRECTORY)) return SystemFailure(action, path, ERROR_PATH_NOT_FOUND);
  return {};
}

std::string Seconds(double seconds) {
  std::ostringstream text;
  text << seconds << " s";
  return text.str();
}

// "process N" of the holder that wrote itself into the lock file, or empty.
std::string Holder(HANDLE lockFile) {
  char text[16] = {};
  DWORD got = 0;
  OVERLAPPED at{};
  if (!ReadFile(lockFile, text, sizeof text - 1, &got, &at) || got == 0) return std::string();
  const unsigned long process = std::strtoul(text, nullptr, 10);
  return process == 0 ? std::string() : "process " + std::to_string(process);
}

void WriteHolder(HANDLE lockFile) {
  const std::string text = std::to_string(GetCurrentProcessId()) + "\n";
  OVERLAPPED at{};
  DWORD wrote = 0;
  WriteFile(lockFile, text.data(), static_cast<DWORD>(text.size()), &wrote, &at);
}

bool TryLock(HANDLE lockFile, LockKind kind) {
  OVERLAPPED at{};
  at.Offset = kLockedByte;
  const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (kind == LockKind::kExclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
  return LockFileEx(lockFile, flags, 0, 1, 0, &at) != 0;
}

FileOutcome Acquire(FileLock::State* state, const LockWait& wait) {
  const fs::path lockName = FolderOf(state->file) / LockName(state->file.filename().wstring());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wait.seconds);
  std::string holder;
  for (;;) {
    // A lock file its last holder is closing refuses to open until it is gone.
    state->lockFile.Take(CreateFileW(lockName.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                                     FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (!state->lockFile.valid() && GetLastError() != ERROR_ACCESS_DENIED)
      return FolderFailure(state->shown, GetLastError());
    if (state->lockFile.valid()) {
      if (TryLock(state->lockFile.get(), state->kind)) {
        WriteHolder(state->lockFile.get());
        return {};
      }
      if (const std::string now = Holder(state->lockFile.get()); !now.empty()) {
        if (holder.empty() && wait.tell && wait.seconds > 0)
          wait.tell(state->shown.u8string() + " is in use by " + now + "; waiting up to " + Seconds(wait.seconds));
        holder = now;
      }
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      if (!state->lockFile.valid()) return FolderFailure(state->shown, ERROR_ACCESS_DENIED);
      return Failure(ActionOf(state->kind), state->shown, FileFault::kBusy,
                     "In use by " + (holder.empty() ? std::string("another program") : holder),
                     "waited " + Seconds(wait.seconds));
    }
    std::this_thread::sleep_for(kPollInterval);
  }
}

}  // namespace

FileLock::FileLock() = default;
FileLock::~FileLock() = default;
FileLock::FileLock(FileLock&& other) noexcept = default;
FileLock& FileLock::operator=(FileLock&& other) noexcept = default;
bool FileLock::held() const { return state_ != nullptr && state_->lockFile.valid(); }
void FileLock::Set(std::unique_ptr<State> state) { state_ = std::move(state); }

FileOutcome LockFile(const fs::path& path, LockKind kind, const LockWait& wait, FileLock* lock) {
  auto state = std::make_unique<FileLock::State>();
  state->shown = path;
  state->kind = kind;
  if (FileOutcome examined = Examine(path, state.get()); !examined) {
    // Nothing to read under a lock: the read itself says what is wrong.
    return kind == LockKind::kShared ? FileOutcome() : examined;
  }
  if (!state->inPlace) {
    if (FileOutcome acquired = Acquire(state.get(), wait); !acquired) {
      // A reader in a folder that takes no lock file reads without one: nobody can save there.
      if (kind == LockKind::kShared && acquired.fault != FileFault::kBusy) return {};
      return acquired;
    }
    if (const DWORD error = IdentityOf(state->file, &state->found)) return SystemFailure(ActionOf(kind), path, error);
  }
  lock->Set(std::move(state));
  return {};
}

}  // namespace standin
