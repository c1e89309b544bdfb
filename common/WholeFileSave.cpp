// The entries of saving that both platforms share: which of the platform's two ways a save
// takes, a save under a lock of its own, and a whole file's bytes saved.
#include "common/WholeFile.h"
#if defined(_WIN32)
#include "common/WholeFileWindows.h"
#else
#include "common/WholeFilePosix.h"
#endif

namespace standin {

namespace fs = std::filesystem;
using namespace wholefile;

FileOutcome SaveFile(const FileLock& lock, const ContentWriter& write) {
  FileLock::State* state = lock.state();
  if (state != nullptr && state->inPlace) return WriteInPlace(state->shown, write);
  if (!lock.held() || state->kind != LockKind::kExclusive)
    return Failure(Action::kSave, state != nullptr ? state->shown : fs::path(), FileFault::kOther,
                   "Saved without the file's lock");
  return Replace(state, write);
}

FileOutcome SaveFile(const fs::path& path, const ContentWriter& write, const LockWait& wait) {
  FileLock lock;
  if (FileOutcome locked = LockFile(path, LockKind::kExclusive, wait, &lock); !locked) return locked;
  return SaveFile(lock, write);
}

FileOutcome WriteWholeFile(const fs::path& path, const std::string& bytes) {
  return SaveFile(path, [&bytes](std::ostream& out) { out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); });
}

}  // namespace standin
