// The platform's loader behind LoadedModule.
#include "common/ModuleLoader.h"
#include <filesystem>
#include "addon/host/HostResourceTable.h"
#if defined(_WIN32)
#  define WIN32_LEAN_AND_MEAN
#  include <windows.h>
#else
#  include <dlfcn.h>
#  include <unistd.h>
#endif

namespace standin {

#if defined(_WIN32)

std::unique_ptr<LoadedModule> LoadedModule::Load(const std::string& path, std::string* error) {
  HMODULE module = LoadLibraryW(std::filesystem::u8path(path).c_str());
  if (module == nullptr) {
    *error = "cannot load " + path + " (Windows error " + std::to_string(GetLastError()) + ")";
    return nullptr;
  }
  return std::unique_ptr<LoadedModule>(new LoadedModule(module));
}

LoadedModule::~LoadedModule() { FreeLibrary(static_cast<HMODULE>(handle_)); }

void* LoadedModule::Symbol(const char* name) const {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

void* LoadedModule::Instance() const { return handle_; }

std::filesystem::path ProgramPath() {
  wchar_t buffer[MAX_PATH * 4] = {};
  GetModuleFileNameW(nullptr, buffer, MAX_PATH * 4 - 1);
  return buffer;
}

static constexpr const char* kModuleFile = "Tintaro.dll";

#else

std::unique_ptr<LoadedModule> LoadedModule::Load(const std::string& path, std::string* error) {
  // A bare file name would make dlopen search the library path instead of this folder.
  const std::string where = path.find('/') == std::string::npos ? "./" + path : path;
  void* handle = dlopen(where.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    *error = "cannot load " + path + " (" + dlerror() + ")";
    return nullptr;
  }
  return std::unique_ptr<LoadedModule>(new LoadedModule(handle));
}

LoadedModule::~LoadedModule() { dlclose(handle_); }

void* LoadedModule::Symbol(const char* name) const { return dlsym(handle_, name); }

void* LoadedModule::Instance() const { return Symbol(HOST_RESOURCE_TABLE_SYMBOL); }

std::filesystem::path ProgramPath() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error);
}

static constexpr const char* kModuleFile = "Tintaro.so";

#endif

std::string DefaultModulePath() { return (ProgramPath().parent_path() / kModuleFile).u8string(); }

}  // namespace standin
