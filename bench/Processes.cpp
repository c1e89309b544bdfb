// Temporary files, posix_spawn and the timing loop of the process benchmarks.
#include "bench/Processes.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace bench {

FileOnDisk::FileOnDisk(const std::string& bytes, const char* suffix) {
  std::string name = std::string("/tmp/tintaro-bench-XXXXXX") + suffix;
  const int fd = mkstemps(&name[0], static_cast<int>(std::strlen(suffix)));
  if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    std::perror("tintaro_bench: writing a temporary file");
    std::exit(1);
  }
  close(fd);
  path_ = name;
}

FileOnDisk::~FileOnDisk() { unlink(path_.c_str()); }

int Run(std::vector<std::string> command, const char* output) {
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(&word[0]);
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void TimeCommand(benchmark::State& state, const std::vector<std::string>& command) {
  for (auto _ : state) {
    if (Run(command) != 0) {
      state.SkipWithError(("failed: " + command[0]).c_str());
      break;
    }
  }
}

}  // namespace bench
