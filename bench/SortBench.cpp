// Sorting the 32767 colours by name and by brightness: the colour list's in-place sort
// against std::sort of the same records with the same comparison. Every pass starts from
// the same shuffled order, restored outside the timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>
#include "bench/BenchColours.h"
#include "addon/core/VAArray.h"
#include "addon/dialog/ListPresentation.h"

namespace {

using Compare = int32_t (*)(const void*, const void*);

bool Sorted(const RalData* first, const RalData* last, Compare compare) {
  return std::is_sorted(first, last,
                        [compare](const RalData& a, const RalData& b) { return compare(&a, &b) < 0; });
}

void BM_SortColourList(benchmark::State& state, Compare compare) {
  const std::vector<RalData>& shuffled = bench::LargeColourFile().colours;
  VAArray<RalData> colours(50);
  for (const RalData& colour : shuffled) colours.Push(colour);
  for (auto _ : state) {
    state.PauseTiming();
    for (uint32_t i = 1; i <= colours.GetCount(); ++i) *colours[i] = shuffled[i - 1];
    state.ResumeTiming();
    colours.Sort(compare);
  }
  if (!Sorted(colours[1], colours[1] + colours.GetCount(), compare))
    state.SkipWithError("the colour list is not in order");
}

void BM_SortStd(benchmark::State& state, Compare compare) {
  const std::vector<RalData>& shuffled = bench::LargeColourFile().colours;
  std::vector<RalData> colours;
  for (auto _ : state) {
    state.PauseTiming();
    colours = shuffled;
    state.ResumeTiming();
    std::sort(colours.begin(), colours.end(),
              [compare](const RalData& a, const RalData& b) { return compare(&a, &b) < 0; });
  }
  if (!Sorted(colours.data(), colours.data() + colours.size(), compare))
    state.SkipWithError("the records are not in order");
}

BENCHMARK_CAPTURE(BM_SortColourList, name, CompareByName)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SortStd, name, CompareByName)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SortColourList, brightness, CompareByBrightness)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SortStd, brightness, CompareByBrightness)->Unit(benchmark::kMillisecond);

}  // namespace
