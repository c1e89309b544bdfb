// Process start-up for the bad-input table. Windows starts the program directly, without a
// command interpreter, so that no shell rewrites the arguments.
#include "tests/badinput/RunProgram.h"
#include <filesystem>

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <cstdio>
#  include <sys/wait.h>
#endif

namespace badinput {
namespace {

#if defined(_WIN32)
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Reads the pipe until the child has closed its end.
std::string ReadAll(HANDLE pipe) {
  std::string output;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got != 0) output.append(buffer, got);
  return output;
}
#else
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}
#endif

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder) {
  ProgramRun run;
#if defined(_WIN32)
  std::string command = Quoted(std::filesystem::path(program).make_preferred().string());
  for (const std::string& argument : arguments) command += " " + Quoted(argument);
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return run;
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION process{};
  const std::string directory = std::filesystem::path(folder).make_preferred().string();
  const BOOL started = CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr,
                                      directory.c_str(), &startup, &process);
  CloseHandle(writeEnd);
  if (started) {
    run.output = ReadAll(readEnd);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    if (GetExitCodeProcess(process.hProcess, &status)) run.exitStatus = static_cast<int>(status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(readEnd);
#else
  std::string command = "cd " + Quoted(folder) + " && " + Quoted(program);
  for (const std::string& argument : arguments) command += " " + Quoted(argument);
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  size_t got = 0;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) != 0) run.output.append(buffer, got);
  const int status = pclose(pipe);
  if (status != -1 && WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
#endif
  return run;
}

}  // namespace badinput
