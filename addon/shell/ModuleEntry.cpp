// The loader's notifications: DllMain on Windows, the ELF constructor and destructor on
// Linux, where the module's instance is the address of its exported resource table.
#include "addon/host/Win32.h"
#include "addon/shell/ModuleLifecycle.h"

#if defined(_WIN32)

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) OnProcessAttach(instance);
  if (reason == DLL_PROCESS_DETACH) OnProcessDetach();
  return TRUE;
}

#else
#include "addon/resources/ModuleResources.h"

namespace {
__attribute__((constructor)) void AttachModule() {
  OnProcessAttach(const_cast<HostResourceTable*>(&HostModuleResources));
}
__attribute__((destructor)) void DetachModule() { OnProcessDetach(); }
}  // namespace

#endif
