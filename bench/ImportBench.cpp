// A whole import of the 32767 colours by the stand-in host program, every colour selected
// and the question confirmed, beside reading the same file with cat: both are processes
// started the same way and timed by the wall clock.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "bench/BenchColours.h"
#include "bench/Processes.h"

namespace {

const std::string& ColourFilePath() {
  static const bench::FileOnDisk file(bench::LargeColourFile().stored);
  return file.path();
}

// The number in the host's report line "Materials written: N", or -1 without one.
long MaterialsWritten(std::vector<std::string> command) {
  char report[] = "/tmp/tintaro-bench-report-XXXXXX";
  const int fd = mkstemp(report);
  if (fd < 0) return -1;
  close(fd);
  long written = -1;
  if (bench::Run(command, report) == 0) {
    std::FILE* in = std::fopen(report, "r");
    char line[256];
    while (in != nullptr && std::fgets(line, sizeof line, in) != nullptr)
      std::sscanf(line, "Materials written: %ld", &written);
    if (in != nullptr) std::fclose(in);
  }
  unlink(report);
  return written;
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
  bench::TimeCommand(state, command);
  state.counters["materials"] = written;
}

void BM_Cat(benchmark::State& state) { bench::TimeCommand(state, {"/bin/cat", ColourFilePath()}); }

BENCHMARK(BM_WholeImport)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cat)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
