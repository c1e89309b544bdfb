// WriteMaterials for a tenth of the colours and for all of them, into a stand-in database
// that already holds a material of every colour's name: each write is a search, a fetch and
// a modify, so the larger run costs about ten times the smaller unless the search scans.
#include <benchmark/benchmark.h>

#include <cstring>
#include "bench/BenchColours.h"
#include "addon/core/VAArray.h"
#include "addon/host/HostRecords.h"
#include "addon/import/MaterialWriter.h"
#include "addon/state/ModuleState.h"
#include "standin/attributes/AttributeDatabase.h"
#include "standin/attributes/AttributeTrace.h"
#include "standin/program/HostApplication.h"

namespace {

struct FullDatabase {
  standin::AttributeDatabase database;
  standin::host::HostApplication application{&database, ""};
  VAArray<RalData> colours{50};

  FullDatabase() {
    database.AddFill(kFillKindSolid);
    for (const RalData& colour : bench::LargeColourFile().colours) {
      AttributeRecord material;
      std::memset(&material, 0, sizeof material);
      material.type = kAttributeTypeMaterial;
      std::strcpy(material.name, colour.name);
      database.Add(material);
      colours.Push(colour);
    }
    // As the host program: the trace is the tests' record of the calls, and it would measure
    // its own growth, 98,301 lines of which outgrow the caches.
    standin::TraceAttributeCalls(false);
    Module().tableCopy = application.Table();
    Module().importsSet = true;
  }
};

void BM_WriteMaterials(benchmark::State& state) {
  static FullDatabase full;
  VAArray<short> selection(50);
  for (int64_t position = 1; position <= state.range(0); ++position)
    selection.Push(static_cast<short>(position));

  for (auto _ : state) {
    WriteMaterials(&full.colours, &selection);
    state.PauseTiming();
    full.application.TakeWrittenMaterials();
    state.ResumeTiming();
  }
  if (full.database.Count(kAttributeTypeMaterial) != bench::kLargeColourCount)
    state.SkipWithError("a write created a material instead of modifying the stored one");
}

// One pass a repetition and many repetitions, of which the ratio takes the fastest: noise on
// a shared machine only adds time, and a pass of 15 ms has many chances to run undisturbed,
// where the mean of a repetition of half a second takes in every disturbance.
BENCHMARK(BM_WriteMaterials)
    ->Arg(3277)
    ->Arg(bench::kLargeColourCount)
    ->Iterations(1)
    ->Repetitions(101)
    ->Unit(benchmark::kMillisecond);

}  // namespace
