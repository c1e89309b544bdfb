// The reader on a file of 32767 colours, beside the floor that every reader of the format
// pays: finding the line ends and reading three numbers per line.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include "bench/BenchColours.h"
#include "addon/core/VAArray.h"
#include "addon/import/ColorFileReader.h"
#include "standin/base/StandinControl.h"
#include "tools/readerrun/ReaderRun.h"

namespace {

void BM_ParseColorFile(benchmark::State& state) {
  const std::string& bytes = bench::LargeColourFile().stored;
  const int32_t length = static_cast<int32_t>(bytes.size());
  for (auto _ : state) {
    VAArray<RalData> colours(50);
    char infoText[kInfoTextSize] = {};
    benchmark::DoNotOptimize(ParseColorFile(bytes.data(), length, &colours, infoText));
    if (colours.GetCount() != bench::kLargeColourCount) state.SkipWithError("colours lost");
  }
  // Noted beside the time: the colour list's growth is the only host allocation of a parse.
  // The timed loop leaves out the harness's copies, which are not the reader's work.
  standin::ResetFaults();
  readerrun::RunReader(bytes);
  state.counters["allocations"] = standin::Calls(standin::FaultOperation::kAllocation);
}

// The floor reads the plain form of the same file: the same lines and line breaks, whose
// numbers can be read without descrambling. Each line is copied and NUL-terminated first,
// as the reader does with its line buffer: sscanf on the whole rest of the file would take
// the rest's length for every line and make the loop quadratic.
void BM_ParseFloor(benchmark::State& state) {
  const std::string& text = bench::LargeColourFile().plain;
  for (auto _ : state) {
    char line[kMaxStoredLine + 1];
    int32_t sum = 0;
    int lines = 0;
    const char* const end = text.data() + text.size();
    for (const char* p = text.data(); p < end;) {
      const char* cr = static_cast<const char*>(std::memchr(p, '\r', end - p));
      const size_t stored = (cr ? cr : end) - p;
      std::memcpy(line, p, stored);
      line[stored] = '\0';
      const char* tab = static_cast<const char*>(std::memchr(line, '\t', stored));
      int r = 0, g = 0, b = 0;
      if (tab != nullptr && std::sscanf(tab + 1, "%d\t%d\t%d", &r, &g, &b) == 3) ++lines;
      sum += r + g + b;
      if (cr == nullptr) break;
      p = cr + 1;
      if (p < end && *p == '\n') ++p;
    }
    benchmark::DoNotOptimize(sum);
    if (lines != bench::kLargeColourCount) state.SkipWithError("lines lost");
  }
}

BENCHMARK(BM_ParseColorFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFloor)->Unit(benchmark::kMillisecond);

}  // namespace
