// What the entries of MSVC-ABI modules and programs share (msvc/ModuleStartup.cpp): starting
// a module runs its static initialisers, stopping it runs its exit table.
#pragma once

// False when one of the module's C initialisers failed.
bool startModule();
void stopModule();
