#!/usr/bin/env python3
"""Rebuilds ral-classic.txt and ral-classic.pal: the values of each colour come from the CIE Lab
values in Scribus' Wikipedia_RAL_Classic.sbz (Debian package scribus-data), converted to sRGB by
`palette convert`; the English names and the order stay those of ral-classic.txt. A colour that
the swatch book lacks keeps the value it has in ral-classic.txt, and the file's text says which.

    palettes/make_ral_classic.py PALETTE_TOOL Wikipedia_RAL_Classic.sbz
"""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TEXT = os.path.join(HERE, "ral-classic.txt")
HEADER = [
    "#RAL Classic: the {count} colours of the collection in sRGB, converted from their CIE Lab values.",
    "#Lab values: German Wikipedia, \"RAL-Farbe\", as Scribus ships them (CC BY-SA 3.0).",
    "#{missing} are not in that list and keep the widely published sRGB values.",
    "#Pearl, luminous and metallic finishes are shown as flat approximations.",
]


def number(line):
    match = re.match(r"RAL (\d{4})\b", line)
    return match.group(1) if match else None


def main(tool, swatch_book):
    with tempfile.TemporaryDirectory() as folder:
        converted = os.path.join(folder, "wikipedia.txt")
        subprocess.run([tool, "convert", swatch_book, converted], check=True, stderr=subprocess.DEVNULL)
        with open(converted, encoding="utf-8") as f:
            lab = {number(line): line.split("\t")[1:] for line in f.read().splitlines() if number(line)}
    with open(TEXT, encoding="utf-8") as f:
        colours = [line for line in f.read().splitlines() if number(line)]
    missing = [number(line) for line in colours if number(line) not in lab]
    lines = []
    for line in colours:
        name = line.split("\t")[0]
        values = lab.get(number(line), line.split("\t")[1:])
        lines.append("\t".join([name] + values))
    names = ", ".join("RAL " + n for n in missing[:-1]) + " and RAL " + missing[-1] if len(missing) > 1 else \
        "RAL " + missing[0]
    header = [h.format(count=len(colours), missing=names) for h in HEADER]
    with open(TEXT, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(header + lines) + "\n")
    subprocess.run([tool, "encode", TEXT, os.path.join(HERE, "ral-classic.pal")], check=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
