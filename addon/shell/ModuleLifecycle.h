// What the module does when it is loaded into the host's process and unloaded from it.
#pragma once
#include "addon/host/HostTypes.h"

// `instance` is the module's instance as the loader gives it (on Linux: its resource table).
void OnProcessAttach(HostModuleInstance instance);
void OnProcessDetach();
