// The MSVC-ABI probe DLL whose start and stop msvc_startup_test watches (ProbeLifetime.h): a
// C initialiser, static objects with constructors and destructors, and an atexit handler.
#include "tests/msvc/ProbeLifetime.h"

#include <stdlib.h>
#include <string.h>

static char startEvents[8];
static char *stopLog;

static void record(char *log, const char *event) {
  if (log) strcat(log, event);
}

// A C initialiser, as C code gets from `__declspec(allocate(".CRT$XIU"))`: 0 is success.
static int __cdecl startC() {
  record(startEvents, "C");
  return 0;
}
#pragma section(".CRT$XIU", long, read)
[[gnu::used]] __declspec(allocate(".CRT$XIU")) static int(__cdecl *const cInitialiser)() = startC;

static void __cdecl atExitHandler() { record(stopLog, "a"); }

struct StaticObject {
  StaticObject() { record(startEvents, "+"); }
  ~StaticObject() { record(stopLog, "~"); }
};
static StaticObject first;
// Registered after `first` is constructed and before `second`: runs between their destructors.
static const int handlerRegistered = atexit(atExitHandler);
static StaticObject second;

extern "C" __declspec(dllexport) const char *__cdecl ProbeStartEvents() { return startEvents; }
extern "C" __declspec(dllexport) void __cdecl ProbeWatchStop(char *log) {
  stopLog = handlerRegistered == 0 ? log : nullptr;
}
