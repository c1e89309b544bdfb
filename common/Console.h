// The programs' standard output and standard error where they are a Windows console, and
// the console window a program started by a double-click has for itself.
#pragma once

namespace standin {

// Makes std::cout and std::cerr write through WriteConsoleW, their UTF-8 converted to UTF-16,
// wherever they are a console: a console shows bytes in its own code page (866 in a Russian
// cmd), so UTF-8 Cyrillic written as bytes arrives as garbage. A file or a pipe keeps
// receiving the UTF-8 bytes. Elsewhere than on Windows it does nothing. Called first in main.
void RouteConsoleOutput();

// Whether the console this program writes to is its own, made for it when it was started
// from Explorer, and closes when it ends (no other process is attached to it). False
// without a console and on other platforms.
bool OwnsConsoleWindow();

// Waits until a key is pressed in the program's console.
void WaitForKeyPress();

}  // namespace standin
