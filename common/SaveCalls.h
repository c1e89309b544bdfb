// The system calls a save is made of: creating the temporary file, writing it, syncing it
// and renaming it over the file. They are one small table so that a test can make any of
// them fail as a full disk or a failing device would; every save goes through the table in use.
#pragma once
#include <cstddef>
#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/types.h>
#endif

namespace standin {

struct SaveCalls {
#if defined(_WIN32)
  // Each sets the last error when it fails. `create` makes a new file for writing only
  // (CREATE_NEW); `rename` replaces the target in one step, written through.
  HANDLE (*create)(const wchar_t* name);
  BOOL (*write)(HANDLE file, const void* data, DWORD size, DWORD* wrote);
  BOOL (*sync)(HANDLE file);
  BOOL (*rename)(const wchar_t* from, const wchar_t* to);
#else
  // Each sets errno when it fails, as the system call does. `create` is openat with these
  // flags and mode; `rename` is renameat within one folder.
  int (*create)(int folder, const char* name, int flags, mode_t mode);
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*sync)(int fd);
  int (*rename)(int folder, const char* from, const char* to);
#endif
};

// The system's own calls.
const SaveCalls& SystemSaveCalls();
// The calls saves make: the system's, unless a ScopedSaveCalls lives.
const SaveCalls& ActiveSaveCalls();

// Saves made while it lives use `calls`; for tests, one at a time, on one thread.
class ScopedSaveCalls {
 public:
  explicit ScopedSaveCalls(const SaveCalls& calls);
  ~ScopedSaveCalls();
  ScopedSaveCalls(const ScopedSaveCalls&) = delete;
  ScopedSaveCalls& operator=(const ScopedSaveCalls&) = delete;

 private:
  SaveCalls previous_;
};

}  // namespace standin
