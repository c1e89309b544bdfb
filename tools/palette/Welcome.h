// What the palette tool says when it is started without a command, as a double-click in
// Explorer starts it: its help, and where the guide is.
#pragma once
#include <filesystem>
#include <ostream>
#include <string>

namespace palette {

// `help`, then the paths of the guides in `releaseFolder` (the release's top folder, the one
// above the tool's own), or where to find them when they are not there.
void Welcome(const std::string& help, const std::filesystem::path& releaseFolder, std::ostream& out);

// Asked before waiting for a key in a console window that closes with the program.
extern const char* const kPressAnyKey;

}  // namespace palette
