// Runs a built program of this tree as a process of its own and collects its standard
// output, its messages and its exit status, on Linux and under Windows (Wine included) alike;
// the output can also go where it cannot be written, and on Linux the program can run as a
// user without root's rights.
#pragma once
#include <string>
#include <vector>

namespace badinput {

enum class Output {
  kCaptured,
  kClosedPipe,  // a pipe whose reading end is closed before the program starts
  kFullDevice,  // /dev/full (Linux only)
};

struct RunOptions {
  Output output = Output::kCaptured;
  // Linux: run as kUnprivilegedUser when the tests run as root; others already are.
  bool unprivileged = false;
  // When above 0: the program is killed (SIGKILL, TerminateProcess) if it still runs after
  // this many milliseconds, and its exit status is then -1.
  int killAfterMs = 0;
};

struct ProgramRun {
  int exitStatus = -1;  // -1 when the program could not be started or did not exit
  std::string output;
  std::string errors;   // standard error
};

// The user (and group) an unprivileged run takes under root: the system's "nobody".
constexpr unsigned kUnprivilegedUser = 65534;

// `program` with `arguments` (UTF-8), started in `folder` (UTF-8). Runs may be made from
// several threads at once.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder, const RunOptions& options = {});

// Empty when the built programs start as an unprivileged run; otherwise why they do not
// (a build in a folder that other users cannot enter, a system that refuses the change of
// user), for the tests to skip with.
std::string WhyNoUnprivilegedRun();

// The test process's own id, for scratch names that tests of other trees running at the
// same time do not share.
unsigned long ProcessId();

// The built programs of this tree by name, .exe on Windows.
std::string BuiltProgram(const std::string& name);
std::string HostProgram();
std::string PaletteProgram();

}  // namespace badinput
