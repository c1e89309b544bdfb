#!/usr/bin/env python3
# The time to open the real selection dialog: the stand-in host of the Windows build imports
# each colour file under Wine, in a Wine desktop on the current X display, and presses Cancel
# once the dialog is shown. The host tells how long the dialog took from the toolkit's request
# to its first full paint on the screen (the add-on's opening handler, sorting and filling the
# list, included); the fastest of the runs is taken, as for the other benchmarks. One line per
# file: "time window-open-COLOURS MILLISECONDS ms".
import argparse
import os
import re
import subprocess
import sys

from wine_paths import windows_path

SHOWN = re.compile(r"^window \d+-dialog: .* shown after ([\d.]+) ms$", re.M)


def open_time(wine_run, host, colour_file):
    done = subprocess.run([wine_run, "explorer", "/desktop=tintaro-bench-%d,800x600" % os.getpid(), host,
                           "import", windows_path(colour_file), "--window", "--cancel"],
                          capture_output=True, text=True, timeout=600)
    shown = SHOWN.search(done.stderr)
    if shown is None:
        sys.exit("window_open: the dialog was not shown for %s:\n%s" % (colour_file, done.stderr))
    return float(shown.group(1))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--wine-run", required=True)
    parser.add_argument("--host", required=True, help="standin-host.exe of the Windows build")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("files", nargs="+", metavar="COLOURS=FILE")
    args = parser.parse_args()
    for item in args.files:
        colours, path = item.split("=", 1)
        fastest = min(open_time(args.wine_run, args.host, path) for _ in range(args.runs))
        print("time window-open-%s %.1f ms" % (colours, fastest))


if __name__ == "__main__":
    main()
