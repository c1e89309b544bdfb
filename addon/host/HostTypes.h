// The plain types shared by every host service; each service's fixed values stand beside
// its functions.
#pragma once
#include <cstdint>

using HostResult = int32_t;           // 0 is success
using HostHandle = void**;            // address of the pointer to a relocatable block
using HostResModuleId = int32_t;      // resource module id
using HostModuleInstance = void*;     // Windows: the module's HINSTANCE; Linux: its resource table
