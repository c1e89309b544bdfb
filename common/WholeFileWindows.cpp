// Whole-file reading and saving over Windows calls: a temporary file made with CREATE_NEW
// beside the real file (links followed by the handle's final path), FlushFileBuffers, then
// one MoveFileExW that replaces the file, write-through, only while the name still holds the
// file found when the lock was taken; a device such as NUL or a pipe is written in place.
#include "common/SaveCalls.h"
#include "common/WholeFileWindows.h"
#include <algorithm>
#include <string>

namespace standin {
namespace wholefile {
namespace {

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
  return std::filesystem::path(wide).u8string();
}

}  // namespace

FileOutcome SystemFailure(Action action, const std::filesystem::path& path, DWORD error) {
  return Failure(action, path, FaultOf(error), SystemText(error));
}

FileOutcome FolderFailure(const std::filesystem::path& path, DWORD error) {
  const FileFault fault = FaultOf(error);
  return Failure(Action::kSave, path, fault, SystemText(error),
                 fault == FileFault::kPermissionDenied ? "its folder takes no new file" : "");
}

DWORD IdentityOf(const std::filesystem::path& file, Identity* identity) {
  *identity = Identity();
  Handle opened(CreateFileW(file.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                            FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!opened.valid()) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND ? 0 : error;
  }
  if (!GetFileInformationByHandle(opened.get(), &identity->information)) return GetLastError();
  identity->exists = true;
  return 0;
}

bool Same(const Identity& a, const Identity& b) {
  if (a.exists != b.exists) return false;
  if (!a.exists) return true;
  const BY_HANDLE_FILE_INFORMATION& x = a.information;
  const BY_HANDLE_FILE_INFORMATION& y = b.information;
  return x.dwVolumeSerialNumber == y.dwVolumeSerialNumber && x.nFileIndexHigh == y.nFileIndexHigh &&
         x.nFileIndexLow == y.nFileIndexLow && x.nFileSizeHigh == y.nFileSizeHigh && x.nFileSizeLow == y.nFileSizeLow &&
         x.ftLastWriteTime.dwLowDateTime == y.ftLastWriteTime.dwLowDateTime &&
         x.ftLastWriteTime.dwHighDateTime == y.ftLastWriteTime.dwHighDateTime &&
         (x.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == (y.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

}  // namespace wholefile

namespace {

namespace fs = std::filesystem;
using namespace wholefile;

constexpr int kTemporaryNameTries = 100;

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

std::string Difference(const Identity& was, const Identity& now) {
  if (!now.exists) return "it was removed or renamed";
  if (now.information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return "it is now a link";
  if (now.information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return "it is now a folder";
  if (!was.exists) return "another program created it";
  if (now.information.nFileIndexLow != was.information.nFileIndexLow ||
      now.information.nFileIndexHigh != was.information.nFileIndexHigh)
    return "another file took its place";
  return "another program wrote it";
}

FileOutcome Changed(const fs::path& path, const Identity& was, const Identity& now) {
  return Failure(Action::kSave, path, FileFault::kChanged, "Changed by another program", Difference(was, now));
}

DWORD WriteAll(HANDLE file, const char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const DWORD want = static_cast<DWORD>(std::min<size_t>(size - done, 1u << 30));
    DWORD wrote = 0;
    if (!ActiveSaveCalls().write(file, data + done, want, &wrote)) return GetLastError();
    if (wrote == 0) return ERROR_WRITE_FAULT;
    done += wrote;
  }
  return 0;
}

DWORD StreamTo(HANDLE file, const ContentWriter& write) {
  SaveBuffer buffer([file](const char* data, size_t size) { return static_cast<uint32_t>(WriteAll(file, data, size)); });
  return StreamInto(&buffer, write);
}

// These stay with the file's name on Windows; the new file takes them before it replaces
// the old one.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                  FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

DWORD KeptAttributes(DWORD attributes) {
  const DWORD kept = attributes & kKeptAttributes;
  return kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL;  // NORMAL stands only alone
}

}  // namespace

namespace wholefile {

FileOutcome WriteInPlace(const fs::path& path, const ContentWriter& write) {
  Handle out(CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                         nullptr));
  if (!out.valid()) return SystemFailure(Action::kSave, path, GetLastError());
  // Only what was a device or a pipe when examined, and still is one as opened.
  if (GetFileType(out.get()) == FILE_TYPE_DISK) return Changed(path, Identity(), Identity{true, {}});
  if (const DWORD error = StreamTo(out.get(), write)) return SystemFailure(Action::kSave, path, error);
  if (const DWORD error = out.Close()) return SystemFailure(Action::kSave, path, error);
  return {};
}

}  // namespace wholefile

namespace {

// A temporary file beside the file, removed again unless it was moved over the file.
class Temporary {
 public:
  ~Temporary() {
    if (!name_.empty()) {
      file_.Close();
      DeleteFileW(name_.c_str());
    }
  }
  // A name nobody else holds, made with CREATE_NEW so that a file or link already there is
  // never opened; the suffix changes on every try. 0 or the error.
  DWORD Create(const fs::path& file) {
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    uint32_t seed = static_cast<uint32_t>(counter.QuadPart) ^ (GetCurrentProcessId() << 16);
    DWORD error = ERROR_FILE_EXISTS;
    for (int attempt = 0; attempt < kTemporaryNameTries && error == ERROR_FILE_EXISTS; ++attempt) {
      seed = seed * 1664525u + 1013904223u;  // any change will do: CREATE_NEW decides
      const fs::path name = FolderOf(file) / TemporaryName(file.filename().wstring(), seed);
      file_.Take(ActiveSaveCalls().create(name.c_str()));
      if (file_.valid()) {
        name_ = name;
        return 0;
      }
      error = GetLastError();
      if (error == ERROR_ALREADY_EXISTS) error = ERROR_FILE_EXISTS;
    }
    return error;
  }
  HANDLE get() const { return file_.get(); }
  DWORD Close() { return file_.Close(); }
  const fs::path& name() const { return name_; }
  void Moved() { name_.clear(); }

 private:
  Handle file_;
  fs::path name_;
};

// Every temporary file of `file`'s naming in its folder was left by a save that did not
// finish: a save makes them only under the lock held now. The count removed.
int RemoveStaleTemporaries(const fs::path& file) {
  const std::wstring name = file.filename().wstring();
  const fs::path pattern = FolderOf(file) / (L"." + name.substr(0, kTemporaryStemLength) + L".*.tmp");
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  int removed = 0;
  do {
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
        IsTemporaryOf(std::wstring(found.cFileName), name) && DeleteFileW((FolderOf(file) / found.cFileName).c_str()))
      ++removed;
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return removed;
}

}  // namespace

namespace wholefile {

FileOutcome Replace(FileLock::State* state, const ContentWriter& write) {
  const fs::path& path = state->shown;
  FileOutcome outcome;
  Identity now;
  if (const DWORD error = IdentityOf(state->file, &now)) return SystemFailure(Action::kSave, path, error);
  if (!Same(state->found, now)) return Changed(path, state->found, now);
  if (const int removed = RemoveStaleTemporaries(state->file)) outcome.notices.push_back(RemovedNotice(path, removed));

  Temporary temporary;
  if (const DWORD error = temporary.Create(state->file)) return FolderFailure(path, error);
  DWORD error = StreamTo(temporary.get(), write);
  if (error == 0 && !ActiveSaveCalls().sync(temporary.get())) error = GetLastError();
  if (const DWORD closed = temporary.Close(); error == 0) error = closed;
  if (error == 0 && state->found.exists &&
      !SetFileAttributesW(temporary.name().c_str(), KeptAttributes(state->attributes)))
    error = GetLastError();
  if (error != 0) return SystemFailure(Action::kSave, path, error);
  if (const DWORD failed = IdentityOf(state->file, &now)) return SystemFailure(Action::kSave, path, failed);
  if (!Same(state->found, now)) return Changed(path, state->found, now);
  // One step: the name holds the old file or the new one at every moment.
  if (!ActiveSaveCalls().rename(temporary.name().c_str(), state->file.c_str()))
    return SystemFailure(Action::kSave, path, GetLastError());
  temporary.Moved();
  IdentityOf(state->file, &state->found);
  return outcome;
}

}  // namespace wholefile

struct FileReader::State {
  fs::path path;
  Handle in;
  uint64_t size = 0;
};

FileReader::FileReader() = default;
FileReader::~FileReader() = default;

uint64_t FileReader::size() const { return state_->size; }

FileOutcome FileReader::Open(const fs::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return Failure(Action::kRead, path, FileFault::kIsFolder);
  auto state = std::make_unique<State>();
  state->path = path;
  state->in.Take(CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!state->in.valid()) return SystemFailure(Action::kRead, path, GetLastError());
  if (GetFileType(state->in.get()) != FILE_TYPE_DISK) return Failure(Action::kRead, path, FileFault::kNotRegularFile);
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(state->in.get(), &size)) return SystemFailure(Action::kRead, path, GetLastError());
  state->size = static_cast<uint64_t>(size.QuadPart);
  state_ = std::move(state);
  return {};
}

FileOutcome FileReader::Read(char* into, size_t capacity, size_t* got) {
  DWORD read = 0;
  const auto asked = static_cast<DWORD>(std::min<size_t>(capacity, MAXDWORD));
  if (!ReadFile(state_->in.get(), into, asked, &read, nullptr))
    return SystemFailure(Action::kRead, state_->path, GetLastError());
  *got = read;
  return {};
}

// Windows raises no signal for a closed pipe or a size limit: a failed write is told as it is.
void PrepareProcessFiles() {}

}  // namespace standin
