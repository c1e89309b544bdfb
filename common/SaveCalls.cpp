// The system's save calls, and the table in use.
#include "common/SaveCalls.h"
#if !defined(_WIN32)
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>
#endif

namespace standin {
namespace {

#if defined(_WIN32)
const SaveCalls kSystem = {
    [](const wchar_t* name) {
      return CreateFileW(name, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    },
    [](HANDLE file, const void* data, DWORD size, DWORD* wrote) { return WriteFile(file, data, size, wrote, nullptr); },
    [](HANDLE file) { return FlushFileBuffers(file); },
    [](const wchar_t* from, const wchar_t* to) {
      return MoveFileExW(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    },
};
#else
const SaveCalls kSystem = {
    [](int folder, const char* name, int flags, mode_t mode) { return openat(folder, name, flags, mode); },
    [](int fd, const void* data, size_t size) { return write(fd, data, size); },
    [](int fd) { return fsync(fd); },
    [](int folder, const char* from, const char* to) { return renameat(folder, from, folder, to); },
};
#endif

SaveCalls active = kSystem;

}  // namespace

const SaveCalls& SystemSaveCalls() { return kSystem; }
const SaveCalls& ActiveSaveCalls() { return active; }

ScopedSaveCalls::ScopedSaveCalls(const SaveCalls& calls) : previous_(active) { active = calls; }
ScopedSaveCalls::~ScopedSaveCalls() { active = previous_; }

}  // namespace standin
