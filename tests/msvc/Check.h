// The check of the MSVC-ABI tests, which have no GoogleTest (it needs the whole C++ library):
// each failed check is printed with its place, and the program exits non-zero when any failed.
#pragma once

#include <stdio.h>

inline int failedChecks = 0;

inline void checkFailed(const char *file, int line, const char *condition) {
  fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  ++failedChecks;
}

#define CHECK(condition) ((condition) ? (void)0 : checkFailed(__FILE__, __LINE__, #condition))
