// What the Windows forms of reading, locking and saving share: handles, the wording of a
// system error, a file's identity, and the lock's state, which holds the file a save goes to.
#pragma once
#include <windows.h>
#include <string>
#include "common/WholeFile.h"
#include "common/WholeFileOutcome.h"

namespace standin::wholefile {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

class Handle {
 public:
  explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }
  void Take(HANDLE handle) {
    Close();
    handle_ = handle;
  }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  // 0, or the error of a failed close.
  DWORD Close() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle != INVALID_HANDLE_VALUE && !CloseHandle(handle) ? GetLastError() : 0;
  }

 private:
  HANDLE handle_;
};

FileOutcome SystemFailure(Action action, const std::filesystem::path& path, DWORD error);
// A file can be writable in a folder that is not: the temporary file beside it is what fails.
FileOutcome FolderFailure(const std::filesystem::path& path, DWORD error);

// What a name is, links not followed: enough to tell that another program put something
// else there or wrote it.
struct Identity {
  bool exists = false;
  BY_HANDLE_FILE_INFORMATION information{};
};
// 0 or the error; a name that is not there is an Identity that does not exist.
DWORD IdentityOf(const std::filesystem::path& file, Identity* identity);
bool Same(const Identity& a, const Identity& b);

}  // namespace standin::wholefile

namespace standin {

struct FileLock::State {
  std::filesystem::path shown;  // the path as the user gave it, for messages
  LockKind kind = LockKind::kShared;
  bool inPlace = false;         // a device or a pipe: no lock, written where it is
  std::filesystem::path file;   // the file, links followed
  DWORD attributes = 0;         // of the file, when it was there
  wholefile::Handle lockFile;
  wholefile::Identity found;    // what the name was when the lock was taken, then after each save
};

}  // namespace standin
