// Whole-file reading and saving over Windows calls: a temporary file made with CREATE_NEW
// beside the real file (links followed by the handle's final path), FlushFileBuffers before
// ReplaceFileW, which keeps the replaced file's attributes and security, or MoveFileExW for a
// file that is new; a device such as NUL or a pipe is written in place.
#include <windows.h>
#include <string>
#include "common/WholeFile.h"
#include "common/WholeFileOutcome.h"

namespace standin {
namespace {

namespace fs = std::filesystem;
using wholefile::Action;
using wholefile::Failure;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kReadChunk = 1 << 16;
constexpr int kTemporaryNameTries = 100;

FileFault FaultOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return FileFault::kNotFound;
    case ERROR_ACCESS_DENIED: return FileFault::kPermissionDenied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return FileFault::kNoSpace;
    default: return FileFault::kOther;
  }
}

std::string SystemText(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
      MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring wide(text != nullptr ? text : L"", length);
  LocalFree(text);
  while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L'.')) wide.pop_back();
  if (wide.empty()) return "Windows error " + std::to_string(error);
  return fs::path(wide).u8string();
}

FileOutcome SystemFailure(Action action, const fs::path& path, DWORD error) {
  return Failure(action, path, FaultOf(error), SystemText(error));
}

// A file can be writable in a folder that is not: the temporary file beside it is what fails.
FileOutcome FolderFailure(const fs::path& path, DWORD error) {
  const FileFault fault = FaultOf(error);
  return Failure(Action::kSave, path, fault, SystemText(error),
                 fault == FileFault::kPermissionDenied ? "its folder takes no new file" : "");
}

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

DWORD WriteAll(HANDLE file, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const DWORD want = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
    DWORD wrote = 0;
    if (!WriteFile(file, bytes.data() + done, want, &wrote, nullptr)) return GetLastError();
    if (wrote == 0) return ERROR_WRITE_FAULT;
    done += wrote;
  }
  return 0;
}

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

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

// Windows names no file "not found" when its name is longer than the volume allows (Wine
// does): the save would only fail at its very end.
bool NameTooLong(const fs::path& file) {
  DWORD longest = 255;
  const fs::path root = fs::absolute(file).root_path();
  GetVolumeInformationW(root.c_str(), nullptr, 0, nullptr, &longest, nullptr, nullptr, 0);
  return file.filename().wstring().size() > longest;
}

struct Target {
  fs::path file;         // the file to replace, links followed
  bool exists = false;
  bool inPlace = false;  // a device or a pipe
  DWORD attributes = 0;  // of the existing file
};

// ReplaceFileW keeps these on Windows; setting them on the new file first keeps them where
// a ReplaceFileW does not (Wine's).
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                  FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

DWORD KeptAttributes(DWORD attributes) {
  const DWORD kept = attributes & kKeptAttributes;
  return kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL;  // NORMAL stands only alone
}

FileOutcome Examine(const fs::path& path, Target* target) {
  target->file = path;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) return SystemFailure(Action::kSave, path, error);
    if (NameTooLong(path)) return SystemFailure(Action::kSave, path, ERROR_FILENAME_EXCED_RANGE);
  } else {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return Failure(Action::kSave, path, FileFault::kIsFolder);
    // Read-only holds on Windows for every user, administrators included.
    if (attributes & FILE_ATTRIBUTE_READONLY) return Failure(Action::kSave, path, FileFault::kPermissionDenied);
    // Opening for writing, without changing anything yet, asks the system itself whether
    // this user may write the file.
    Handle probe(CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                             nullptr));
    if (!probe.valid()) return SystemFailure(Action::kSave, path, GetLastError());
    target->exists = true;
    target->attributes = attributes;
    if (GetFileType(probe.get()) != FILE_TYPE_DISK) {
      target->inPlace = true;
      return {};
    }
    target->file = FinalPath(probe.get(), path);
  }
  const DWORD folder = GetFileAttributesW(FolderOf(target->file).c_str());
  if (folder == INVALID_FILE_ATTRIBUTES) return SystemFailure(Action::kSave, path, GetLastError());
  if (!(folder & FILE_ATTRIBUTE_DIRECTORY)) return SystemFailure(Action::kSave, path, ERROR_PATH_NOT_FOUND);
  return {};
}

FileOutcome WriteInPlace(const fs::path& path, const std::string& bytes) {
  Handle out(CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                         nullptr));
  if (!out.valid()) return SystemFailure(Action::kSave, path, GetLastError());
  if (const DWORD error = WriteAll(out.get(), bytes)) return SystemFailure(Action::kSave, path, error);
  if (const DWORD error = out.Close()) return SystemFailure(Action::kSave, path, error);
  return {};
}

// A name nobody else holds, made with CREATE_NEW so that a file or link already there is
// never opened; the suffix changes on every try.
DWORD CreateTemporary(const fs::path& file, Handle* temporary, fs::path* name) {
  LARGE_INTEGER counter{};
  QueryPerformanceCounter(&counter);
  uint32_t seed = static_cast<uint32_t>(counter.QuadPart) ^ (GetCurrentProcessId() << 16);
  DWORD error = ERROR_FILE_EXISTS;
  for (int attempt = 0; attempt < kTemporaryNameTries && error == ERROR_FILE_EXISTS; ++attempt) {
    seed = seed * 1664525u + 1013904223u;  // any change will do: CREATE_NEW decides
    wchar_t suffix[16];
    swprintf(suffix, 16, L".%08x", seed);
    *name = FolderOf(file) / (L"." + file.filename().wstring().substr(0, wholefile::kTemporaryStemLength) + suffix);
    HANDLE handle = CreateFileW(name->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      temporary->Take(handle);
      return 0;
    }
    error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS) error = ERROR_FILE_EXISTS;
  }
  return error;
}

DWORD Swap(const fs::path& temporary, const Target& target) {
  if (!target.exists)
    return MoveFileExW(temporary.c_str(), target.file.c_str(), MOVEFILE_WRITE_THROUGH) ? 0 : GetLastError();
  if (ReplaceFileW(target.file.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                   nullptr))
    return 0;
  const DWORD error = GetLastError();
  // The replaced file is gone already and only the new one's rename failed: finish it.
  if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT)
    return MoveFileExW(temporary.c_str(), target.file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : GetLastError();
  return error;
}

FileOutcome Replace(const fs::path& path, const Target& target, const std::string& bytes) {
  Handle temporary;
  fs::path temporaryName;
  if (const DWORD error = CreateTemporary(target.file, &temporary, &temporaryName))
    return FolderFailure(path, error);
  DWORD error = WriteAll(temporary.get(), bytes);
  if (error == 0 && !FlushFileBuffers(temporary.get())) error = GetLastError();
  if (const DWORD closed = temporary.Close(); error == 0) error = closed;
  if (error == 0 && target.exists && !SetFileAttributesW(temporaryName.c_str(), KeptAttributes(target.attributes)))
    error = GetLastError();
  if (error == 0) error = Swap(temporaryName, target);
  if (error == 0) return {};
  DeleteFileW(temporaryName.c_str());
  return SystemFailure(Action::kSave, path, error);
}

}  // namespace

FileOutcome ReadWholeFile(const fs::path& path, std::string* bytes) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return Failure(Action::kRead, path, FileFault::kIsFolder);
  Handle in(CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!in.valid()) return SystemFailure(Action::kRead, path, GetLastError());
  if (GetFileType(in.get()) != FILE_TYPE_DISK) return Failure(Action::kRead, path, FileFault::kNotRegularFile);
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(in.get(), &size)) return SystemFailure(Action::kRead, path, GetLastError());
  if (static_cast<uint64_t>(size.QuadPart) > kMaxWholeFileBytes)
    return Failure(Action::kRead, path, FileFault::kTooLarge);
  std::string read;
  read.reserve(static_cast<size_t>(size.QuadPart));
  std::string chunk(kReadChunk, '\0');
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(in.get(), &chunk[0], kReadChunk, &got, nullptr)) return SystemFailure(Action::kRead, path, GetLastError());
    if (got == 0) break;
    read.append(chunk, 0, got);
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
  return target.inPlace ? WriteInPlace(path, bytes) : Replace(path, target, bytes);
}

}  // namespace standin
