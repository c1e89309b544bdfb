// The C interface of the MSVC-ABI probe DLL msvc_probe_lifetime.dll, which a program loads
// and unloads to see the DLL's static initialisers and exit table run.
#pragma once

extern "C" {
// ProbeStartEvents: what the DLL's initialisers recorded when it was loaded, "C" for its C
// initialiser, then "+" for each of its static objects constructed.
typedef const char *(__cdecl *ProbeStartEventsFunction)();
// ProbeWatchStop: asks the DLL to append to `log` (which must outlive it) what runs when it is
// unloaded, "a" for its atexit handler, "~" for each static object destroyed.
typedef void(__cdecl *ProbeWatchStopFunction)(char *log);
}
