#!/usr/bin/env python3
# The whole import of the Windows build under Wine, against cat: the stand-in host of the
# Windows release build (its module in the host's own C++ ABI) imports every colour of the
# file, and the start of the same program under Wine, which prints its version and does
# nothing else, is taken off, so that what is left is the import's own work, as the Linux
# figure measures it in one process. The fastest of the runs of each, as for the other
# benchmarks. One line: "ratio import-vs-cat-wine VALUE target TARGET", after the times.
import argparse
import subprocess
import sys
import time

from wine_paths import windows_path

# Well above the Linux figure's 100: under Wine the import also loads the module with its
# host library and C runtime, and every file and memory call goes through Wine; the GCC-built
# module before the one in the host's ABI measured the same (about 400 on a busy machine).
TARGET = 500.0


def fastest(command, runs):
    best = None
    for _ in range(runs):
        start = time.perf_counter()
        done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        took = time.perf_counter() - start
        if done.returncode != 0:
            sys.exit("wine_import: %s failed (exit %d):\n%s" % (command[1:3], done.returncode, done.stderr.decode(errors="replace")))
        best = took if best is None else min(best, took)
    return best


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--wine-run", required=True)
    parser.add_argument("--host", required=True, help="standin-host.exe of the Windows release build")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("colour_file")
    args = parser.parse_args()
    start = fastest([args.wine_run, args.host, "--version"], args.runs)
    whole = fastest([args.wine_run, args.host, "import", windows_path(args.colour_file), "--select", "all",
                     "--confirm", "yes"], args.runs)
    cat = fastest(["cat", args.colour_file], args.runs)
    print("time wine-start %.1f ms" % (start * 1000))
    print("time import-wine %.1f ms" % (whole * 1000))
    print("time cat %.2f ms" % (cat * 1000))
    print("ratio import-vs-cat-wine %.1f target %.0f" % ((whole - start) / cat, TARGET))


if __name__ == "__main__":
    main()
