// The registry of resource modules and the look-up of a resource by kind and number. A
// module's resources come from an in-memory table or, on Windows, from a loaded module's
// own Windows resources.
#include "addon/host/HostResources.h"

#include <cstring>
#include <vector>
#include "addon/host/HostResourceTable.h"
#include "standin/base/StandinControl.h"
#if defined(_WIN32)
#  include "addon/host/Win32.h"
#endif

namespace {

struct ResourceModule {
  HostResModuleId id;
  const HostResourceTable* table;    // the in-memory source, or nullptr
  HostModuleInstance windowsModule;  // Windows: the HINSTANCE read with FindResourceExA
};

struct Registry {
  std::vector<ResourceModule> modules;
  HostResModuleId lastId = 0;  // ids count from 1 and are never reused
  HostResModuleId active = kNoResourceModule;
  bool activateAdded = false;  // ActivateAddedResourceModules
};

Registry& Modules() {
  // Never destroyed: modules unloaded at process exit still call in after static destruction.
  static auto* const registry = new Registry;
  return *registry;
}

HostResModuleId Register(const HostResourceTable* table, HostModuleInstance windowsModule) {
  Registry& registry = Modules();
  registry.modules.push_back({++registry.lastId, table, windowsModule});
  if (registry.activateAdded) registry.active = registry.lastId;
  return registry.lastId;
}

const ResourceModule* Lookup(int32_t id) {
  if (id == kActiveResourceModule) id = Modules().active;
  for (const ResourceModule& module : Modules().modules) {
    if (module.id == id) return &module;
  }
  return nullptr;
}

bool FindInTable(const HostResourceTable& table, const char* kind, int32_t number,
                 const uint8_t** data, uint32_t* size) {
  for (uint32_t i = 0; i < table.count; ++i) {
    const HostResourceEntry& entry = table.entries[i];
    if (entry.number == number && entry.language == kResourceLanguage &&
        std::strcmp(entry.kind, kind) == 0) {
      *data = entry.data;
      *size = entry.size;
      return true;
    }
  }
  return false;
}

#if defined(_WIN32)
bool FindInWindowsModule(HostModuleInstance instance, const char* kind, int32_t number,
                         const uint8_t** data, uint32_t* size) {
  const HMODULE module = static_cast<HMODULE>(instance);
  const HRSRC found = FindResourceExA(module, kind, MAKEINTRESOURCEA(number),
                                      MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
  if (found == nullptr) return false;
  const HGLOBAL loaded = LoadResource(module, found);
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) return false;
  *data = static_cast<const uint8_t*>(bytes);
  *size = SizeofResource(module, found);
  return true;
}
#endif

}  // namespace

void standin::ActivateAddedResourceModules(bool activate) { Modules().activateAdded = activate; }

// A null instance names no module and gets no id.
HostResModuleId AddResourceModule(HostModuleInstance instance) {
  if (instance == nullptr) return kNoResourceModule;
#if defined(_WIN32)
  return Register(nullptr, instance);
#else
  return Register(static_cast<const HostResourceTable*>(instance), nullptr);
#endif
}

void RemoveResourceModule(HostResModuleId id) {
  Registry& registry = Modules();
  for (auto module = registry.modules.begin(); module != registry.modules.end(); ++module) {
    if (module->id == id) {
      registry.modules.erase(module);
      break;
    }
  }
  if (registry.active == id) registry.active = kNoResourceModule;
}

HostResModuleId GetActiveResourceModule() { return Modules().active; }

HostResModuleId SetActiveResourceModule(HostResModuleId id) {
  const HostResModuleId previous = Modules().active;
  Modules().active = id;
  return previous;
}

namespace standin {

int32_t AddTableResourceModule(const HostResourceTable* table) {
  if (table == nullptr) return kNoResourceModule;
  return Register(table, nullptr);
}

bool FindModuleResource(const char* kind, int32_t number, int32_t module, const uint8_t** data,
                        uint32_t* size) {
  const ResourceModule* found = Lookup(module);
  if (found == nullptr) return false;
  if (found->table != nullptr) return FindInTable(*found->table, kind, number, data, size);
#if defined(_WIN32)
  return FindInWindowsModule(found->windowsModule, kind, number, data, size);
#else
  return false;
#endif
}

}  // namespace standin
