// What the host library offers the host program, in plain C, since the program may be built
// in another C++ ABI than the library and the add-ons: calls into an add-on that catch every
// error leaving it, and the objects the host attaches to fetched records for the add-on to
// delete.
#pragma once
#include <cstdint>

#if defined(HOSTLIB_BUILDING)
#  define HOSTLIB_CALLS_API extern "C" __declspec(dllexport)
#else
#  define HOSTLIB_CALLS_API extern "C" __declspec(dllimport)
#endif

// An error that left a call into an add-on.
struct HostLibraryError {
  char className[256];  // "VAIllegalIndexException", "std::bad_alloc"
  int32_t isHostError;  // a HostException: id and description hold its values
  int32_t id;
  char description[256];
  char message[256];
};
static_assert(sizeof(HostLibraryError) == 8 + 3 * 256);

using HostLibraryFunction = int32_t (*)(void* argument);
using HostLibraryFunctionWithout = int32_t (*)();

// Calls `function` with `argument` (or `without`, with none: exactly one of the two is
// given). 1 with its result in `result` when it returned; 0 with `error` filled when an
// error left it.
HOSTLIB_CALLS_API int32_t HostLibraryCall(HostLibraryFunction function,
                                          HostLibraryFunctionWithout without, void* argument,
                                          int32_t* result, HostLibraryError* error);

// An object of the host library's own ABI for a fetched record's object field: the add-on
// deletes it as the record's receiver, and `released(context)` tells the host then.
// Null when no memory is left.
HOSTLIB_CALLS_API void* HostLibraryNewAttributeObject(void (*released)(void* context), void* context);

// The names under which the program finds them in the loaded library.
constexpr const char* kHostLibraryName = "hostlib.dll";
constexpr const char* kHostLibraryCallName = "HostLibraryCall";
constexpr const char* kHostLibraryNewAttributeObjectName = "HostLibraryNewAttributeObject";
