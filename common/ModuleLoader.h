// Loading an add-on module at run time and finding its exports (dlopen / LoadLibrary): the
// one loader of every program that loads the module (host program, palette tool, tests),
// and the one place that names the module's file.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace standin {

class LoadedModule {
 public:
  // The loaded module, or nullptr with `error` saying why it could not be loaded. `path` is
  // UTF-8, as the programs hold paths. On Linux a bare file name means the file in the
  // current folder, not one on the library path.
  static std::unique_ptr<LoadedModule> Load(const std::string& path, std::string* error);
  ~LoadedModule();  // unloads: the module's process detach runs here
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  // The exported symbol, or nullptr.
  void* Symbol(const char* name) const;
  // The module's instance as the host's resource services take it: Windows' module handle,
  // on Linux the address of its exported resource table (nullptr when it exports none).
  void* Instance() const;

 private:
  explicit LoadedModule(void* handle) : handle_(handle) {}
  void* handle_;
};

// The running program's own file (empty when the system cannot tell).
std::filesystem::path ProgramPath();

// The add-on module beside the running program: Tintaro.dll or Tintaro.so, as UTF-8.
std::string DefaultModulePath();

}  // namespace standin
