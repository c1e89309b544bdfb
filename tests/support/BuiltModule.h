// The add-on module the build put beside the test programs, loaded with the stand-in's
// loader once per test program and unloaded before the program ends, as the host does
// before it exits.
#pragma once
#include "common/ModuleLoader.h"

namespace testsupport {

// The module, or nullptr when it cannot be loaded (the current test fails, saying why).
const standin::LoadedModule* BuiltModule();

}  // namespace testsupport
