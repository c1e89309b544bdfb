// GetModuleFileNameA of the Linux stand-in: a module instance is the address of the module's
// exported resource table, so the module file is the one dladdr finds at that address.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>

#include "standin/win32/include/windows.h"

namespace {

bool ModulePath(HMODULE module, std::string* path) {
  if (module == nullptr) {
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0) return false;
    path->assign(buffer, static_cast<size_t>(length));
    return true;
  }
  Dl_info info{};
  if (dladdr(module, &info) == 0 || info.dli_fname == nullptr) return false;
  path->assign(info.dli_fname);
  return true;
}

}  // namespace

// As Windows does: a path that does not fit is cut to size - 1 characters and terminated,
// and the result is then `size`; otherwise the result is the path's length.
extern "C" DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
  if (buffer == nullptr || size == 0) return 0;
  std::string path;
  if (!ModulePath(module, &path)) {
    buffer[0] = '\0';
    return 0;
  }
  if (path.size() >= size) {
    std::memcpy(buffer, path.data(), size - 1);
    buffer[size - 1] = '\0';
    return size;
  }
  std::memcpy(buffer, path.c_str(), path.size() + 1);
  return static_cast<DWORD>(path.size());
}
