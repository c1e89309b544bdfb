// Process start-up for the whole-program tests. No command interpreter stands between the
// test and the program, so that nothing rewrites the arguments; standard error goes to a
// file, read after the exit, so that neither stream can fill up and stall the other.
#include "tests/badinput/RunProgram.h"
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <fstream>
#include <iterator>

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <fcntl.h>
#  include <cstdlib>
#  include <chrono>
#  include <csignal>
#  include <grp.h>
#  include <sys/stat.h>
#  include <sys/wait.h>
#  include <unistd.h>
#endif

namespace badinput {
namespace {

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::filesystem::path ErrorsFile() {
  static std::atomic<int> runs{0};
  return std::filesystem::temp_directory_path() /
         ("tintaro-run-" + std::to_string(ProcessId()) + "-" + std::to_string(++runs) + ".err");
}

#if defined(_WIN32)
// Arguments go through the wide command line, as a user's do, so that no code page stands
// between a name and the program.
std::wstring Wide(const std::string& utf8) {
  const int count = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(count), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &wide[0], count);
  return wide;
}
std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

// Reads the pipe until the child has closed its end.
std::string ReadAll(HANDLE pipe) {
  std::string output;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got != 0) output.append(buffer, got);
  return output;
}
#else
// Whether every user may enter each folder above `file` and run it.
bool OpenToEveryone(const std::filesystem::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0 || (status.st_mode & S_IXOTH) == 0) return false;
  for (std::filesystem::path folder = file.parent_path(); !folder.empty(); folder = folder.parent_path()) {
    if (stat(folder.c_str(), &status) != 0 || (status.st_mode & S_IXOTH) == 0) return false;
    if (folder == folder.root_path()) break;
  }
  return true;
}

// A build the unprivileged user cannot enter (a clone under /root) runs from a copy of the
// programs, their module and libraries in a folder every user may enter; the copy is made
// once and goes with the test process.
struct CopyFolder {
  std::filesystem::path path;
  ~CopyFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

std::string UnprivilegedCopyFolder() {
  static const CopyFolder folder{[] {
    const std::filesystem::path copy = std::filesystem::temp_directory_path() /
                                       ("tintaro-programs-" + std::to_string(ProcessId()) + "-bin");
    std::error_code ignored;
    std::filesystem::create_directories(copy, ignored);
    std::filesystem::permissions(copy, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                           std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                           std::filesystem::perms::others_exec,
                                 ignored);
    for (const char* name : {"palette", "standin-host", "Tintaro.so", "hostbase.so", "libwin32standin.so"})
      std::filesystem::copy_file(std::filesystem::path(TINTARO_BIN_DIR) / name, copy / name,
                                 std::filesystem::copy_options::overwrite_existing, ignored);
    return copy;
  }()};
  return folder.path.string();
}

std::string ReadAll(int fd) {
  std::string output;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(fd, buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<size_t>(got));
  return output;
}
#endif

}  // namespace

std::string BuiltProgram(const std::string& name) {
#if defined(_WIN32)
  return TINTARO_BIN_DIR "/" + name + ".exe";
#else
  return TINTARO_BIN_DIR "/" + name;
#endif
}

unsigned long ProcessId() {
#if defined(_WIN32)
  return GetCurrentProcessId();
#else
  return static_cast<unsigned long>(getpid());
#endif
}

std::string WhyNoUnprivilegedRun() {
  RunOptions options;
  options.unprivileged = true;
  const ProgramRun run = RunProgram(PaletteProgram(), {"--version"}, std::filesystem::temp_directory_path().string(), options);
  if (run.exitStatus == 0) return std::string();
  return "the built programs do not start as user " + std::to_string(kUnprivilegedUser) + " (exit " +
         std::to_string(run.exitStatus) + "), not even from a copy every user may enter";
}

std::string HostProgram() { return BuiltProgram("standin-host"); }
std::string PaletteProgram() { return BuiltProgram("palette"); }

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder, const RunOptions& options) {
  ProgramRun run;
  const std::filesystem::path errorsFile = ErrorsFile();
#if defined(_WIN32)
  std::wstring command = Quoted(std::filesystem::path(program).make_preferred().wstring());
  for (const std::string& argument : arguments) command += L" " + Quoted(Wide(argument));
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return run;
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  if (options.output == Output::kClosedPipe) {
    CloseHandle(readEnd);
    readEnd = nullptr;
  }
  HANDLE errors = CreateFileW(errorsFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = errors;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION process{};
  const std::wstring directory = std::filesystem::u8path(folder).make_preferred().wstring();
  const BOOL started = CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr,
                                      directory.c_str(), &startup, &process);
  CloseHandle(writeEnd);
  CloseHandle(errors);
  if (started) {
    std::thread killer;
    if (options.killAfterMs > 0)
      killer = std::thread([&process, &options] {
        if (WaitForSingleObject(process.hProcess, static_cast<DWORD>(options.killAfterMs)) == WAIT_TIMEOUT)
          TerminateProcess(process.hProcess, static_cast<UINT>(-1));
      });
    if (readEnd != nullptr) run.output = ReadAll(readEnd);
    WaitForSingleObject(process.hProcess, INFINITE);
    if (killer.joinable()) killer.join();
    DWORD status = 0;
    if (GetExitCodeProcess(process.hProcess, &status)) run.exitStatus = static_cast<int>(status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  if (readEnd != nullptr) CloseHandle(readEnd);
#else
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return run;
  if (options.output == Output::kClosedPipe) {
    close(pipeEnds[0]);
    pipeEnds[0] = -1;
  }
  const bool unprivileged = options.unprivileged && geteuid() == 0;
  const bool fromCopy = unprivileged && !OpenToEveryone(program);
  const std::string copyFolder = fromCopy ? UnprivilegedCopyFolder() : std::string();
  std::vector<std::string> words{fromCopy ? copyFolder + "/" + std::filesystem::path(program).filename().string()
                                          : program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(&word[0]);
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int out = options.output == Output::kFullDevice ? open("/dev/full", O_WRONLY) : pipeEnds[1];
    const int err = open(errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 || chdir(folder.c_str()) != 0) _exit(126);
    if (unprivileged && (setgroups(0, nullptr) != 0 || setgid(kUnprivilegedUser) != 0 || setuid(kUnprivilegedUser) != 0))
      _exit(126);
    if (fromCopy) setenv("LD_LIBRARY_PATH", copyFolder.c_str(), 1);  // before the build's own run path
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  // The child stays a zombie until waited for below, so its id cannot go to another process.
  std::thread killer;
  if (child > 0 && options.killAfterMs > 0)
    killer = std::thread([child, &options] {
      std::this_thread::sleep_for(std::chrono::milliseconds(options.killAfterMs));
      kill(child, SIGKILL);
    });
  if (pipeEnds[0] >= 0) {
    if (child > 0) run.output = ReadAll(pipeEnds[0]);
    close(pipeEnds[0]);
  }
  if (killer.joinable()) killer.join();
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
#endif
  run.errors = FileText(errorsFile);
  std::error_code ignored;
  std::filesystem::remove(errorsFile, ignored);
  return run;
}

}  // namespace badinput
