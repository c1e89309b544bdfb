// Process attach and detach: the own resource module, the module's path, and the debug note
// when the module goes while the host still has it started.
#include "shell/ModuleLifecycle.h"
#include "host/HostResources.h"
#include "host/HostText.h"
#include "host/Win32.h"
#include "shell/ModuleState.h"

namespace {
constexpr DWORD kModulePathSize = 260;
char modulePath[kModulePathSize];  // only process detach reads it
}  // namespace

void OnProcessAttach(HostModuleInstance instance) {
  GetModuleFileNameA(static_cast<HMODULE>(instance), modulePath, kModulePathSize);
  // Windows leaves a path that fills the buffer unterminated.
  modulePath[kModulePathSize - 1] = '\0';
  const HostResModuleId active = GetActiveResourceModule();
  Module().ownResourceModule = AddResourceModule(instance);
  SetActiveResourceModule(active);
}

void OnProcessDetach() {
  if (Module().ownResourceModule != kNoResourceModule) RemoveResourceModule(Module().ownResourceModule);
  Module().ownResourceModule = kNoResourceModule;
  if (Module().hostContext != nullptr) {
    DebugPrint("Abnormal add-on termination (\"%s\")", modulePath);
    DebugPrint("\n");
    Module().hostContext = nullptr;
  }
}
