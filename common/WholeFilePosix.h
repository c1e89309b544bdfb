// What the POSIX forms of reading, locking and saving share: descriptors, the wording of a
// system error, and the lock's state, which holds the folder a save goes into.
#pragma once
#include <string>
#include <sys/stat.h>
#include <vector>
#include "common/WholeFile.h"
#include "common/WholeFileOutcome.h"

namespace standin::wholefile {

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  void Take(int fd) {
    Close();
    fd_ = fd;
  }
  // 0, or the errno of a failed close (which can be the first sign of a full disk).
  int Close();

 private:
  int fd_;
};

FileFault FaultOf(int error);
FileOutcome SystemFailure(Action action, const std::filesystem::path& path, int error);
// A file can be writable in a folder that is not: the temporary file beside it is what fails.
FileOutcome FolderFailure(const std::filesystem::path& path, int error);
int WriteAll(int fd, const char* data, size_t size);

// What a name in a folder is, links not followed: enough to tell that another program put
// something else there or wrote it.
struct Identity {
  bool exists = false;
  struct stat status {};
};
// 0 or the errno; a name that is not there is an Identity that does not exist.
int IdentityAt(int folder, const std::string& name, Identity* identity);
bool Same(const Identity& a, const Identity& b);
// How `now` differs from `was`, for the message refusing the save.
std::string Difference(const Identity& was, const Identity& now);

// Gives the new file `temporary` the owner, permissions and extended attributes (POSIX ACLs
// among them) of `old`, the replaced file `name` in `folder`; what cannot be kept is told in
// `notices`. 0, or the errno of what makes the new file unfit to replace the old.
int KeepMetadata(int folder, const std::string& name, const std::filesystem::path& shown, const struct stat& old,
                 int temporary, std::vector<std::string>* notices);

}  // namespace standin::wholefile

namespace standin {

struct FileLock::State {
  std::filesystem::path shown;  // the path as the user gave it, for messages
  LockKind kind = LockKind::kShared;
  bool inPlace = false;         // a device or a pipe: no lock, written where it is
  wholefile::Descriptor folder;  // the folder of the file, links followed
  std::string name;             // the file's name in that folder
  std::string lockName;
  wholefile::Descriptor lockFile;
  wholefile::Identity found;    // what the name was when the lock was taken, then after each save
  ~State();
};

}  // namespace standin
