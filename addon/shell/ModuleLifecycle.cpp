// Process attach and detach: the own resource module, the module's path, and the debug note
// when the module goes while the host still has it started.
#include "addon/shell/ModuleLifecycle.h"
#include "addon/host/HostResources.h"
#include "addon/host/HostText.h"
#include "addon/host/Win32.h"
#include "addon/state/ModuleState.h"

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
