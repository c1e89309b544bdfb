// The add-on's identity towards the host; the module identity resource holds the same pair.
#pragma once
#include "addon/host/HostRecords.h"

constexpr ModuleIdentity kModuleIdentity{0x54494E54, 0x00000001};  // "TINT", 1
