#!/usr/bin/env python3
# Turns one benchmark run (Google Benchmark's JSON with every repetition) into the ratios the
# project watches, one line each: "ratio NAME VALUE target TARGET". Each side takes its
# fastest repetition: on a shared machine the noise only ever adds time, so the minimum is
# the steadiest estimate of what the code itself costs.
import json
import sys

# name, measured benchmark, the benchmark it is compared with, target (None: no target)
RATIOS = [
    ("parse-vs-floor", "BM_ParseColorFile", "BM_ParseFloor", 1.5),
    ("sort-name-vs-std", "BM_SortColourList/name", "BM_SortStd/name", 1.5),
    ("sort-brightness-vs-std", "BM_SortColourList/brightness", "BM_SortStd/brightness", 1.5),
    ("write-32767-vs-3277", "BM_WriteMaterials/32767/iterations:1/repeats:101",
     "BM_WriteMaterials/3277/iterations:1/repeats:101", 12.0),
    ("import-vs-cat", "BM_WholeImport/real_time", "BM_Cat/real_time", 100.0),
    ("convert-gpl-vs-cat", "BM_ConvertGpl/real_time", "BM_CatGpl/real_time", 20.0),
    ("convert-same-names-vs-distinct", "BM_ConvertGplSameNames/real_time", "BM_ConvertGpl/real_time", 3.0),
]


def fastest(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    times = {}
    for run in runs:
        if run.get("run_type") != "iteration" or run.get("error_occurred"):
            continue
        # Benchmarks that start processes measure the wall clock; the others their own CPU.
        key = "real_time" if run["run_name"].endswith("/real_time") else "cpu_time"
        name = run["run_name"]
        times[name] = min(times.get(name, run[key]), run[key])
    return times


def main():
    times = fastest(sys.argv[1])
    missing = 0
    for name, measured, floor, target in RATIOS:
        if measured not in times or floor not in times:
            print(f"ratio {name} missing: {measured} or {floor} did not run", file=sys.stderr)
            missing += 1
            continue
        shown = "none" if target is None else f"{target:g}"
        print(f"ratio {name} {times[measured] / times[floor]:.2f} target {shown}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
