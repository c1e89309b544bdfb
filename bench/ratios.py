#!/usr/bin/env python3
# Turns one benchmark run (Google Benchmark's JSON, median of the repetitions) into the
# ratios the project watches, one line each: "ratio NAME VALUE target TARGET".
import json
import sys

# name, measured benchmark, the benchmark it is compared with, target (None: no target)
RATIOS = [
    ("parse-vs-floor", "BM_ParseColorFile", "BM_ParseFloor", 1.5),
    ("sort-name-vs-std", "BM_SortColourList/name", "BM_SortStd/name", 1.5),
    ("sort-brightness-vs-std", "BM_SortColourList/brightness", "BM_SortStd/brightness", 1.5),
    ("write-32767-vs-3277", "BM_WriteMaterials/32767", "BM_WriteMaterials/3277", 12.0),
    ("import-vs-cat", "BM_WholeImport/real_time", "BM_Cat/real_time", None),
]


def medians(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    times = {}
    for run in runs:
        if run.get("aggregate_name", "median") != "median" or run.get("error_occurred"):
            continue
        # Benchmarks that start processes measure the wall clock; the others their own CPU.
        key = "real_time" if run["run_name"].endswith("/real_time") else "cpu_time"
        times[run["run_name"]] = run[key]
    return times


def main():
    times = medians(sys.argv[1])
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
