// A whole import of the 32767 colours by the stand-in host program, every colour selected
// and the question confirmed, beside reading the same file with cat: both are processes
// started the same way and timed by the wall clock.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "bench/BenchColours.h"

extern char** environ;

namespace {

// The colour file on disk for the length of the run.
class ColourFileOnDisk {
 public:
  ColourFileOnDisk() {
    char name[] = "/tmp/tintaro-bench-XXXXXX";
    const int fd = mkstemp(name);
    const std::string& bytes = bench::LargeColourFile().stored;
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      std::perror("tintaro_bench: writing the colour file");
      std::exit(1);
    }
    close(fd);
    path_ = name;
  }
  ~ColourFileOnDisk() { unlink(path_.c_str()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

const std::string& ColourFilePath() {
  static const ColourFileOnDisk file;
  return file.path();
}

// Runs the command with its output going to `output`; its exit status, or -1 when it did
// not run.
int Run(std::vector<std::string> command, const char* output = "/dev/null") {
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

// The number in the host's report line "Materials written: N", or -1 without one.
long MaterialsWritten(std::vector<std::string> command) {
  char report[] = "/tmp/tintaro-bench-report-XXXXXX";
  const int fd = mkstemp(report);
  if (fd < 0) return -1;
  close(fd);
  long written = -1;
  if (Run(command, report) == 0) {
    std::FILE* in = std::fopen(report, "r");
    char line[256];
    while (in != nullptr && std::fgets(line, sizeof line, in) != nullptr)
      std::sscanf(line, "Materials written: %ld", &written);
    if (in != nullptr) std::fclose(in);
  }
  unlink(report);
  return written;
}

void TimeCommand(benchmark::State& state, const std::vector<std::string>& command) {
  for (auto _ : state) {
    if (Run(command) != 0) {
      state.SkipWithError(("failed: " + command[0]).c_str());
      break;
    }
  }
}

void BM_WholeImport(benchmark::State& state) {
  const std::vector<std::string> command = {TINTARO_BIN_DIR "/standin-host", "import", "--select",
                                            "all", "--confirm", "yes", ColourFilePath()};
  // A fresh host database holds two materials of its own, and a type holds at most 32767
  // attributes (16-bit indices), so the last two creates may find no room: the count is
  // shown, not required to be one per colour.
  const long written = MaterialsWritten(command);
  if (written <= 0) {
    state.SkipWithError("the import wrote no material");
    return;
  }
  TimeCommand(state, command);
  state.counters["materials"] = written;
}

void BM_Cat(benchmark::State& state) { TimeCommand(state, {"/bin/cat", ColourFilePath()}); }

BENCHMARK(BM_WholeImport)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cat)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
