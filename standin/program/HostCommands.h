// The host program's two commands, as the command line gives them. Each returns the exit
// status: 0 when the work ran, 2 for a usage error, a module that cannot be loaded, a
// database file that is missing (for `materials`), in use past the wait, cannot be used or
// was not saved, or output that could not be written, 3 when an error left the add-on. An
// import under which memory ran out (a block the host's memory manager could not get, or an
// error for it that left the add-on) saves nothing, writes its report and raises
// std::bad_alloc for main to tell.
#pragma once
#include <optional>
#include <ostream>
#include <string>
#include "common/WholeFile.h"
#include "standin/program/HostProgram.h"

namespace standin::host {

constexpr int kExitOk = 0;
constexpr int kExitUsage = 2;
constexpr int kExitAddOnError = 3;

// The import in real windows (Windows build).
struct WindowRun {
  std::string screenshotDir;  // UTF-8; empty: no pictures
  bool scripted = false;      // the scripted user plays every window; false: a person
};

// Paths are UTF-8, but the colour file of the script, which the file library takes in the
// platform's path encoding.
struct ImportOptions {
  std::string modulePath;
  std::optional<std::string> databasePath;
  double waitSeconds = kDefaultLockWaitSeconds;  // for another program's lock on the database
  UserScript script;
  bool stop = true;
  bool json = false;
  bool terminalColour = false;
  std::optional<WindowRun> window;
};

int RunImportCommand(const ImportOptions& options, std::ostream& out, std::ostream& err);
int RunMaterialsCommand(const std::optional<std::string>& databasePath, bool json, double waitSeconds,
                        std::ostream& out, std::ostream& err);

}  // namespace standin::host
