// What a replacing file takes over from the file it replaces: owner, permissions and
// extended attributes, POSIX ACLs among them. What the system does not let a user keep is
// told, never dropped without a word.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/xattr.h>
#include <unistd.h>
#include "common/WholeFilePosix.h"

namespace standin::wholefile {
namespace {

// The access ACL: copied exactly, its mask stays the old file's group bits. A new file
// without it would give the owning group what the mask gave named users and groups.
constexpr const char* kAccessAcl = "system.posix_acl_access";

// The names of the file's extended attributes, each ended by a NUL; false with errno set.
bool AttributeNames(int fd, std::string* names) {
  for (;;) {
    const ssize_t size = flistxattr(fd, nullptr, 0);
    if (size < 0) return false;
    names->assign(static_cast<size_t>(size), '\0');
    const ssize_t got = size == 0 ? 0 : flistxattr(fd, &(*names)[0], names->size());
    if (got >= 0) {
      names->resize(static_cast<size_t>(got));
      return true;
    }
    if (errno != ERANGE) return false;  // grown meanwhile: ask again
  }
}

// 0 or the errno of reading or setting one attribute.
int CopyAttribute(int from, int to, const char* name) {
  std::string value;
  for (;;) {
    const ssize_t size = fgetxattr(from, name, nullptr, 0);
    if (size < 0) return errno;
    value.assign(static_cast<size_t>(size), '\0');
    const ssize_t got = size == 0 ? 0 : fgetxattr(from, name, &value[0], value.size());
    if (got >= 0) {
      value.resize(static_cast<size_t>(got));
      break;
    }
    if (errno != ERANGE) return errno;
  }
  return fsetxattr(to, name, value.data(), value.size(), 0) == 0 ? 0 : errno;
}

// 0, or the errno of the access ACL that could not be kept; others are told.
int CopyAttributes(int from, int to, const std::string& shown, std::vector<std::string>* notices) {
  std::string names;
  if (!AttributeNames(from, &names)) {
    if (errno == ENOTSUP) return 0;  // a file system without them
    notices->push_back(shown + ": its extended attributes could not be read (" + std::strerror(errno) +
                       "); the saved file has none");
    return 0;
  }
  for (size_t at = 0; at < names.size(); at += std::strlen(names.c_str() + at) + 1) {
    const char* name = names.c_str() + at;
    const int error = CopyAttribute(from, to, name);
    if (error == 0) continue;
    if (std::strcmp(name, kAccessAcl) == 0) return error;
    notices->push_back(shown + ": extended attribute " + name + " not kept (" + std::strerror(error) + ")");
  }
  return 0;
}

void TellOwner(const std::string& shown, const struct stat& old, int temporary, std::vector<std::string>* notices) {
  struct stat now {};
  if (fstat(temporary, &now) != 0) return;
  std::string changed;
  if (now.st_uid != old.st_uid)
    changed += "user " + std::to_string(now.st_uid) + " (was " + std::to_string(old.st_uid) + ")";
  if (now.st_gid != old.st_gid)
    changed += (changed.empty() ? "" : " and ") + std::string("group ") + std::to_string(now.st_gid) + " (was " +
               std::to_string(old.st_gid) + ")";
  if (!changed.empty())
    notices->push_back(shown + ": the owner could not be kept, as only root may give a file away; it now belongs to " +
                       changed);
}

}  // namespace

int KeepMetadata(int folder, const std::string& name, const std::filesystem::path& path, const struct stat& old,
                 int temporary, std::vector<std::string>* notices) {
  const std::string shown = path.u8string();
  // Owner first: a change of owner clears the set-id bits that the mode then restores. A
  // user who may not give the file away may still keep its group when a member of it.
  // What could not be kept is told from what the file has.
  if (fchown(temporary, old.st_uid, old.st_gid) != 0) (void)fchown(temporary, static_cast<uid_t>(-1), old.st_gid);
  TellOwner(shown, old, temporary, notices);
  if (fchmod(temporary, old.st_mode & 07777) != 0) return errno;
  // The attributes last: the ACL sets the group bits from its mask, as the old file had them.
  Descriptor from(openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
  struct stat opened {};
  if (from.get() >= 0 && fstat(from.get(), &opened) == 0 && opened.st_ino == old.st_ino && opened.st_dev == old.st_dev) {
    if (const int error = CopyAttributes(from.get(), temporary, shown, notices)) return error;
  } else {
    notices->push_back(shown + ": its extended attributes could not be read; the saved file has none");
  }
  if (old.st_nlink > 1) {
    const unsigned long others = static_cast<unsigned long>(old.st_nlink) - 1;
    notices->push_back(shown + " had " + std::to_string(others) + (others == 1 ? " other name" : " other names") +
                       " (hard links); they keep the old contents");
  }
  return 0;
}

}  // namespace standin::wholefile
