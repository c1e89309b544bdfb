#!/usr/bin/env python3
"""Builds ral-classic-ru.txt and ral-classic-ru.pal: the colours, values and order of
ral-classic.txt under the Russian names of ral-classic-ru-names.tsv. A name that would be longer
than the add-on's 31 characters is shortened by the abbreviations of README.md ("Shortening the
Russian names"), one at a time in the table's order and only as far as needed; a name still too
long after all of them stops the build, naming the colour.

    palettes/make_ral_classic_ru.py PALETTE_TOOL
"""
import os
import re
import subprocess
import sys

from make_ral_classic import number

HERE = os.path.dirname(os.path.abspath(__file__))
ENGLISH = os.path.join(HERE, "ral-classic.txt")
NAMES = os.path.join(HERE, "ral-classic-ru-names.tsv")
README = os.path.join(HERE, "README.md")
TEXT = os.path.join(HERE, "ral-classic-ru.txt")
MAX_NAME_BYTES = 31  # in code page 1251, as the add-on keeps them
HEADER = [
    "#RAL Classic: все {count} цветов коллекции в sRGB, пересчитанные из координат CIE Lab.",
    "#Значения Lab взяты из немецкой Википедии (статья «RAL-Farbe») в том виде, в каком их поставляет Scribus (CC BY-SA 3.0).",
    "#Для RAL 2017, RAL 6039 и RAL 9012, которых в этом списке нет, взяты широко распространённые значения sRGB.",
    "#Перламутровые и люминесцентные цвета, а также «металлик» показаны приближённо, сплошным тоном.",
    "#Названия сверены по трём открытым спискам; длинные сокращены: «Люм.» — люминесцентный, «Перл.» — перламутровый.",
]


def abbreviations():
    """The (full, short) rows of the README's table, in order."""
    with open(README, encoding="utf-8") as f:
        text = f.read()
    section = text.split("### Shortening the Russian names", 1)[1].split("\n#", 1)[0]
    rows = re.findall(r"^\| «([^»]+)» \| «([^»]+)» \|", section, re.MULTILINE)
    if not rows:
        sys.exit(f"{README}: no abbreviations under \"Shortening the Russian names\"")
    return rows


def shortened(prefix, name, rules):
    for full, short in rules:
        if len((prefix + name).encode("cp1251")) <= MAX_NAME_BYTES:
            break
        # A whole word, or the first part of a hyphenated word when the rule ends in a hyphen.
        name = re.sub(r"(?<![\w.])" + re.escape(full) + ("" if full.endswith("-") else r"(?!\w)"), short, name)
    if len((prefix + name).encode("cp1251")) > MAX_NAME_BYTES:
        sys.exit(f"{NAMES}: RAL {prefix.split()[1]}: \"{name}\" is longer than {MAX_NAME_BYTES} characters "
                 "after every abbreviation of README.md")
    return prefix + name


def main(tool):
    with open(NAMES, encoding="utf-8") as f:
        russian = dict(line.split("\t") for line in f.read().splitlines())
    with open(ENGLISH, encoding="utf-8") as f:
        colours = [line for line in f.read().splitlines() if number(line)]
    missing = [number(line) for line in colours if number(line) not in russian]
    if missing or len(russian) != len(colours):
        sys.exit(f"{NAMES}: names do not match the colours of {ENGLISH} (missing: {', '.join(missing) or 'none'})")
    rules = abbreviations()
    lines = ["\t".join([shortened(f"RAL {number(line)} ", russian[number(line)], rules)] + line.split("\t")[1:])
             for line in colours]
    header = [h.format(count=len(colours)) for h in HEADER]
    with open(TEXT, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(header + lines) + "\n")
    subprocess.run([tool, "encode", TEXT, os.path.join(HERE, "ral-classic-ru.pal")], check=True)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
