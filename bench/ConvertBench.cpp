// The palette tool's `convert` of a GIMP palette of 32767 colours to a colour file, beside
// cat of the same file, and the same palette with every colour named alike (GIMP's
// "Untitled"), whose names must all be numbered: processes timed by the wall clock.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/BenchColours.h"
#include "bench/Processes.h"

namespace {

// Each colour of the large colour file, in GIMP's layout; all of one name when `name` is
// given, else each of its own.
std::string GimpPalette(const char* name) {
  std::string text = "GIMP Palette\nName: Bench\nColumns: 16\n#\n";
  for (const RalData& colour : bench::LargeColourFile().colours) {
    char channels[16];
    std::snprintf(channels, sizeof channels, "%3d %3d %3d\t", colour.r, colour.g, colour.b);
    text += channels + std::string(name != nullptr ? name : colour.name) + "\n";
  }
  return text;
}

const std::string& DistinctPath() {
  static const bench::FileOnDisk file(GimpPalette(nullptr), ".gpl");
  return file.path();
}

const std::string& SameNamesPath() {
  static const bench::FileOnDisk file(GimpPalette("Untitled"), ".gpl");
  return file.path();
}

void Convert(benchmark::State& state, const std::string& gpl) {
  const bench::FileOnDisk out("", ".pal");
  bench::TimeCommand(state, {TINTARO_BIN_DIR "/palette", "convert", gpl, out.path()});
}

void BM_ConvertGpl(benchmark::State& state) { Convert(state, DistinctPath()); }
void BM_ConvertGplSameNames(benchmark::State& state) { Convert(state, SameNamesPath()); }
void BM_CatGpl(benchmark::State& state) { bench::TimeCommand(state, {"/bin/cat", DistinctPath()}); }

BENCHMARK(BM_ConvertGpl)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertGplSameNames)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatGpl)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
