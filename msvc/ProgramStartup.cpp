// The entry of a program built in the MSVC ABI (the tests' programs), which Microsoft's static
// runtime would supply: the C runtime's command line, the program's static initialisers, main,
// and the program's exit table run by exit() whoever calls it.
#include "msvc/ModuleStartup.h"

#include <corecrt_startup.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv);

[[noreturn]] static void refuseToStart(const char *cause) {
  fprintf(stderr, "the program cannot start: %s\n", cause);
  _exit(255);
}

extern "C" int mainCRTStartup() {
  _set_app_type(_crt_console_app);
  if (_configure_narrow_argv(_crt_argv_unexpanded_arguments) != 0) refuseToStart("no command line");
  if (!startModule()) refuseToStart("a static initialiser failed");
  // The runtime's own exit table runs at exit(); the program's joins it there.
  if (_crt_atexit(&stopModule) != 0) refuseToStart("no room in the exit table");
  exit(main(*__p___argc(), *__p___argv()));
}
