// Runs a built program of this tree as a process of its own and collects its standard
// output and exit status, on Linux and under Windows (Wine included) alike.
#pragma once
#include <string>
#include <vector>

namespace badinput {

struct ProgramRun {
  int exitStatus = -1;  // -1 when the program could not be started or did not exit
  std::string output;
};

// `program` with `arguments`, started in `folder`.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder);

}  // namespace badinput
