// One call into the loaded module's own code, and whatever error leaves it: the one place
// where the host program meets the module's ABI. On Linux both are GCC's and the call is
// made here; on Windows the module speaks the host library's ABI, Microsoft's, and the host
// library makes the call and catches its errors (an MSVC-ABI error reaching GCC-built
// frames would end the process).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include "addon/host/HostRecords.h"

namespace standin::host {

// An error that left a call into the module.
struct LeftError {
  std::string call;
  std::string className;
  std::optional<int32_t> id;  // HostException only
  std::string description;    // HostException only
  std::string message;
};

// The module's functions take one pointer-sized argument or none.
using ModuleFunction = HostResult (*)(void* argument);
using ModuleFunctionWithout = HostResult (*)();

// Calls `function` with `argument`, or `without` with none (exactly one given): its result,
// or none with `error` filled (but its `call`) when an error left it.
std::optional<HostResult> CallModule(ModuleFunction function, ModuleFunctionWithout without,
                                     void* argument, LeftError* error);

// Readies the host for a module that was just loaded: on Windows the objects that the
// module deletes come from the host library it loaded with. ForgetModule undoes it before the
// module goes.
void PrepareForModule();
void ForgetModule();

}  // namespace standin::host
