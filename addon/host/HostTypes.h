// Plain types and fixed values shared by every host service.
#pragma once
#include <cstdint>

using HostResult = int32_t;           // 0 is success
using HostHandle = void**;            // address of the pointer to a relocatable block
using HostResModuleId = int32_t;      // resource module id; -1 is none
using HostModuleInstance = void*;     // Windows: the module's HINSTANCE; Linux: its resource table

constexpr HostResModuleId kNoResourceModule = -1;
constexpr int16_t kActiveResourceModule = -2;  // "the active module" wherever a module is asked for
constexpr int16_t kStringKindPlain = 0;
constexpr uint16_t kPlatformWindows = 0x5757;  // platform sign of Windows' character set
constexpr int32_t kDefaultCharCode = 0;
constexpr int32_t kCaseInsensitive = 1;        // case mode of CompareTexts
constexpr uint32_t kHostMemoryFlags = 2;       // the flags the add-on passes to every allocation
