// The loader's notifications to the host library: nothing to do beyond what the start-up
// code does for every module (its initialisers and exit table).
#include "addon/host/Win32.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
