// Resource modules and string lists. Resources are found by kind and number in a resource
// module; module kActiveResourceModule means the active one.
#pragma once
#include <cstdint>
#include "addon/host/HostApi.h"
#include "addon/host/HostTypes.h"

constexpr HostResModuleId kNoResourceModule = -1;
constexpr int16_t kActiveResourceModule = -2;  // "the active module" wherever a module is asked for
constexpr int16_t kStringKindPlain = 0;

HOST_API HostResModuleId AddResourceModule(HostModuleInstance instance);
HOST_API void RemoveResourceModule(HostResModuleId id);
HOST_API HostResModuleId GetActiveResourceModule();
// Makes `id` the active module and returns the id that was active.
HOST_API HostResModuleId SetActiveResourceModule(HostResModuleId id);

// Copies string `index` (from 1) of string list `listId` into `buffer`, NUL-terminated.
// Returns false, with `buffer` empty, when the list or the string is missing.
HOST_API bool LoadIndexedString(char* buffer, int32_t listId, int32_t index,
                                int16_t module = kActiveResourceModule,
                                int16_t stringKind = kStringKindPlain);
