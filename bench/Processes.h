// What the benchmarks of whole programs share: files on disk for the length of the run, and
// programs started and timed the same way on each side of a ratio.
#pragma once
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench {

// A temporary file holding `bytes`, removed when the object goes; the process ends with a
// message when it cannot be written.
class FileOnDisk {
 public:
  explicit FileOnDisk(const std::string& bytes, const char* suffix = "");
  ~FileOnDisk();
  FileOnDisk(const FileOnDisk&) = delete;
  FileOnDisk& operator=(const FileOnDisk&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Runs the command with its output going to `output` and its errors to /dev/null; its exit
// status, or -1 when it did not run.
int Run(std::vector<std::string> command, const char* output = "/dev/null");

// One run of the command per iteration; a run that fails skips the benchmark with an error.
void TimeCommand(benchmark::State& state, const std::vector<std::string>& command);

}  // namespace bench
