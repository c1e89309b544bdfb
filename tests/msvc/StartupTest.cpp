// Proves the MSVC-ABI start-up (msvc/) under Wine: the probe DLLs' static initialisers and
// exit tables, errors with a virtual base thrown across modules, RTTI across modules, and
// operator new's out-of-memory error. Exits non-zero when a check fails.
#include "tests/msvc/Check.h"
#include "tests/msvc/ProbeErrors.h"
#include "tests/msvc/ProbeLifetime.h"

#include <stdint.h>
#include <string.h>
#include <windows.h>

#include <new>
#include <typeinfo>

namespace {

void staticInitialisersRunAndExitTableRunsAtFreeLibrary() {
  HMODULE probe = LoadLibraryW(L"msvc_probe_lifetime.dll");
  CHECK(probe != nullptr);
  if (!probe) return;
  auto startEvents = reinterpret_cast<ProbeStartEventsFunction>(
      reinterpret_cast<void *>(GetProcAddress(probe, "ProbeStartEvents")));
  auto watchStop = reinterpret_cast<ProbeWatchStopFunction>(
      reinterpret_cast<void *>(GetProcAddress(probe, "ProbeWatchStop")));
  CHECK(startEvents && watchStop);
  if (!startEvents || !watchStop) return;
  CHECK(strcmp(startEvents(), "C++") == 0);
  static char stopLog[8];
  watchStop(stopLog);
  CHECK(stopLog[0] == '\0');
  CHECK(FreeLibrary(probe));
  // Last registered runs first: the second object, the handler, then the first object.
  CHECK(strcmp(stopLog, "~a~") == 0);
}

void errorWithVirtualBaseThrownByValueIsCaughtByBase() {
  bool caught = false;
  try {
    RaiseFault(17);
  } catch (const ProbeError &error) {
    caught = true;
    CHECK(error.Id() == 17);
    const ProbeFault *fault = dynamic_cast<const ProbeFault *>(&error);
    CHECK(fault != nullptr);
    CHECK(fault && strcmp(fault->Where(), "msvc_probe_errors") == 0);
  }
  CHECK(caught);
}

void dynamicCastAndTypeidAgreeAcrossModules() {
  ProbeError *error = MakeFault(5);
  CHECK(dynamic_cast<ProbeFault *>(error) != nullptr);
  CHECK(typeid(*error) == typeid(ProbeFault));
  CHECK(strcmp(DynamicTypeName(*error), typeid(ProbeFault).name()) == 0);
  delete error;

  // A class derived here, cast to its DLL base in the DLL.
  struct ProgramFault : ProbeFault {
    ProgramFault() : ProbeError(9), ProbeFault(9) {}
  };
  ProgramFault derived;
  CHECK(FaultId(derived) == 9);
  ProbeError plain(3);
  CHECK(FaultId(plain) == -1);
}

void impossibleNewRaisesBadAlloc() {
  bool caught = false;
  try {
    Release(Allocate(SIZE_MAX));
  } catch (const std::bad_alloc &error) {
    caught = true;
    CHECK(strcmp(error.what(), "bad allocation") == 0);
  }
  CHECK(caught);
  CHECK(AllocateOrNull(SIZE_MAX) == nullptr);
  char *block = AllocateOrNull(16);
  CHECK(block != nullptr);
  Release(block);
}

// Under Wine 8 an error raised inside a catch block and caught by an enclosing try of the same
// function crashes after the handler: the inner try gets a function of its own.
[[gnu::noinline]] void raiseAsAnotherFault() {
  try {
    RaiseFault(1);
  } catch (const ProbeError &error) {
    throw ProbeFault(error.Id() + 1);
  }
}

void errorRaisedInCatchIsCaughtByCaller() {
  int id = 0;
  try {
    raiseAsAnotherFault();
  } catch (const ProbeFault &fault) {
    id = fault.Id();
  }
  CHECK(id == 2);
}

} // namespace

int main(int, char **) {
  staticInitialisersRunAndExitTableRunsAtFreeLibrary();
  errorWithVirtualBaseThrownByValueIsCaughtByBase();
  dynamicCastAndTypeidAgreeAcrossModules();
  impossibleNewRaisesBadAlloc();
  errorRaisedInCatchIsCaughtByCaller();
  if (failedChecks == 0) printf("msvc start-up: all checks passed\n");
  return failedChecks == 0 ? 0 : 1;
}
