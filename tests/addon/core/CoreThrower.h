// A second module that raises a list error, so that catching it in another module is tested
// as the host catches the add-on's errors.
#pragma once
#include <cstdint>

#if defined(_WIN32)
#  if defined(CORE_THROWER_BUILDING)
#    define CORE_THROWER_API __declspec(dllexport)
#  else
#    define CORE_THROWER_API __declspec(dllimport)
#  endif
#else
#  define CORE_THROWER_API __attribute__((visibility("default")))
#endif

// Reads index `index` of an empty list; raises VAIllegalIndexException for every index.
extern "C" CORE_THROWER_API void ThrowFromOtherModule(uint32_t index);
