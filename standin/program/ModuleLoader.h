// Loading an add-on module at run time and finding its exports (dlopen / LoadLibrary).
#pragma once
#include <memory>
#include <string>

namespace standin::host {

class LoadedModule {
 public:
  // The loaded module, or nullptr with `error` saying why it could not be loaded.
  static std::unique_ptr<LoadedModule> Load(const std::string& path, std::string* error);
  ~LoadedModule();  // unloads: the module's process detach runs here
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  // The exported symbol, or nullptr.
  void* Symbol(const char* name) const;
  // The module's instance as the host's resource services take it: Windows' module handle,
  // on Linux the address of its exported resource table.
  void* Instance() const;

 private:
  explicit LoadedModule(void* handle) : handle_(handle) {}
  void* handle_;
};

// The add-on module beside the running program: Tintaro.dll or Tintaro.so.
std::string DefaultModulePath();

}  // namespace standin::host
