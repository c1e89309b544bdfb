#!/usr/bin/env python3
"""Converts every palette that GIMP, Inkscape, Krita, LibreOffice, Scribus and PLplot ship in
Debian with the built palette tool, and checks each against this script's own reading of the
source: the conversion succeeds, the add-on reads the colour file whole with as many colours
as the source holds, the names are distinct, a name that needs no change arrives unchanged,
and every colour has the value the source gives (exactly for 8-bit RGB sources, within one
step for values that are converted). PLplot's cmap1 files, which are no palettes, must be
refused saying so. Every fifth palette is also converted under a wrong extension, which must
give the same colours and a warning that the content is another format.

The packages are fetched with `apt-get download` into a cache folder shared by both builds.
"""
import argparse
import colorsys
import concurrent.futures
import fcntl
import glob
import json
import os
import re
import subprocess
import sys
import zipfile
import xml.etree.ElementTree as ET

PACKAGES = ["gimp-data", "inkscape", "krita-data", "libreoffice-common", "scribus-data", "libplplot-data"]
PALETTE_FOLDERS = [
    "usr/share/gimp/2.0/palettes",
    "usr/share/inkscape/palettes",
    "usr/share/krita/palettes",
    "usr/lib/libreoffice/share/palette",
    "usr/share/scribus/swatches",
    "usr/share/plplot*",
]
EXTENSIONS = (".gpl", ".soc", ".xml", ".sbz", ".kpl", ".pal")
WRONG_EXTENSION = {".pal": ".txt"}  # every other source is renamed .pal



# ---- fetching -------------------------------------------------------------------------------

def fetch(cache):
    """The packages' files, unpacked once into cache/files."""
    os.makedirs(cache, exist_ok=True)
    with open(os.path.join(cache, ".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)  # the other build's test may be fetching too
        files = os.path.join(cache, "files")
        stamp = os.path.join(files, ".unpacked")
        if os.path.exists(stamp) and open(stamp).read() == " ".join(PACKAGES):
            return files
        for package in PACKAGES:
            if glob.glob(os.path.join(cache, package + "_*.deb")):
                continue
            if subprocess.run(["apt-get", "download", "-qq", package], cwd=cache).returncode != 0:
                # A machine whose package lists are missing or stale: refresh them once.
                sudo = [] if os.geteuid() == 0 else ["sudo"]
                subprocess.run(sudo + ["apt-get", "update", "-qq"], check=True)
                subprocess.run(["apt-get", "download", "-qq", package], cwd=cache, check=True)
        os.makedirs(files, exist_ok=True)
        for deb in sorted(glob.glob(os.path.join(cache, "*.deb"))):
            subprocess.run(["dpkg-deb", "-x", deb, files], check=True)
        with open(stamp, "w") as f:
            f.write(" ".join(PACKAGES))
        return files


# ---- independent reading of the sources ------------------------------------------------------

def lab_to_srgb(L, a, b):
    """CIE Lab under D50 to sRGB 0..255 (unclamped): the ICC D50 white, the Bradford-adapted
    XYZ-to-sRGB matrix and the sRGB transfer curve."""
    e, k = 216 / 24389, 24389 / 27
    fy = (L + 16) / 116
    fx, fz = fy + a / 500, fy - b / 200
    inverse = lambda t: t ** 3 if t ** 3 > e else (116 * t - 16) / k
    x, y, z = 0.9642 * inverse(fx), (fy ** 3 if L > k * e else L / k), 0.8249 * inverse(fz)
    m = [[3.1338561, -1.6168667, -0.4906146], [-0.9787684, 1.9161415, 0.0334540], [0.0719453, -0.2289914, 1.4052427]]
    linear = [row[0] * x + row[1] * y + row[2] * z for row in m]
    encode = lambda c: 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055
    return [encode(c) * 255 for c in linear]


def cmyk_to_srgb(c, m, y, k):
    return [255 * (1 - v) * (1 - k) for v in (c, m, y)]


def exact(r, g, b):
    return ([r, g, b], 0)


def converted(rgb):
    return (rgb, 1)


def hex_bytes(text):
    text = text.lstrip("#")
    return [int(text[i:i + 2], 16) for i in range(0, len(text), 2)]


def read_gpl(path):
    colours = []
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    assert lines[0].strip() == "GIMP Palette", "not a GIMP palette"
    for line in lines[1:]:
        if not line.strip() or line.startswith("#") or line.startswith("Name:") or line.startswith("Columns:"):
            continue
        m = re.match(r"\s*(\d+)\s+(\d+)\s+(\d+)\s*(.*)$", line)
        assert m, "unexpected line %r" % line
        r, g, b = (int(v) for v in m.groups()[:3])
        colours.append((m.group(4).strip(), exact(r, g, b)))
    return colours


def read_soc(path):
    # Older tables use the OpenOffice.org drawing namespace, newer ones OpenDocument's.
    local = lambda name: name.rsplit("}", 1)[-1]
    colours = []
    for e in ET.parse(path).getroot().iter():
        if local(e.tag) == "color":
            attributes = {local(k): v for k, v in e.attrib.items()}
            colours.append((attributes["name"], exact(*hex_bytes(attributes["color"]))))
    return colours


def read_scribus(path):
    colours = []
    for e in ET.parse(path).getroot().iter("COLOR"):
        space = e.get("SPACE")
        if space == "CMYK":
            value = converted(cmyk_to_srgb(*(float(e.get(c, "0")) / 100 for c in "CMYK")))
        elif space == "RGB":
            value = converted([float(e.get(c, "0")) for c in "RGB"])
        elif space == "Lab":
            value = converted(lab_to_srgb(*(float(e.get(c, "0")) for c in "LAB")))
        elif e.get("RGB"):
            value = exact(*hex_bytes(e.get("RGB")))
        else:
            value = converted(cmyk_to_srgb(*(v / 255 for v in hex_bytes(e.get("CMYK")))))
        colours.append((e.get("NAME"), value))
    return colours


def read_sbz(path):
    dc = "{http://purl.org/dc/elements/1.1/}"
    root = ET.fromstring(zipfile.ZipFile(path).read("swatchbook.xml"))
    materials = {}
    for colour in root.find("materials").iter("color"):
        meta = colour.find("metadata")
        ident = meta.find(dc + "identifier").text
        title = meta.find(dc + "title")
        values = {v.get("model"): [float(x) for x in v.text.split()] for v in colour.iter("values")}
        if "Lab" in values:
            rgb = lab_to_srgb(*values["Lab"])
        elif "RGB" in values:
            rgb = [255 * v for v in values["RGB"]]
        elif "CMYK" in values:
            rgb = cmyk_to_srgb(*values["CMYK"])
        elif "HSV" in values:
            rgb = [255 * v for v in colorsys.hsv_to_rgb(*values["HSV"])]
        else:
            rgb = [255 * (1 - values["GRAY"][0])] * 3
        materials[ident] = ((title.text if title is not None else ident), converted(rgb))
    book = root.find("book")
    order = [s.get("material") for s in book.iter("swatch")] if book is not None else list(materials)
    return [materials[ident] for ident in order]


def read_kpl(path):
    root = ET.fromstring(zipfile.ZipFile(path).read("colorset.xml"))
    colours = []
    for entry in root.iter("ColorSetEntry"):
        for child in entry:
            if child.tag in ("sRGB", "RGB"):
                rgb = [255 * float(child.get(c)) for c in "rgb"]
            elif child.tag == "Lab":
                rgb = lab_to_srgb(*(float(child.get(c)) for c in "Lab"))
            elif child.tag == "CMYK":
                rgb = cmyk_to_srgb(*(float(child.get(c)) for c in "cmyk"))
            elif child.tag == "Gray":
                rgb = [255 * float(child.get("g"))] * 3
            else:
                continue
            colours.append((entry.get("name"), converted(rgb)))
    return colours


def read_plplot(path):
    """PLplot's cmap0 palettes: a count, then "#rrggbb" lines with an optional alpha. None for a
    cmap1 file ("v2 rgb|hls" first, or "#rrggbb position reverse" lines), which must be refused."""
    with open(path) as f:
        lines = [line.split() for line in f.read().splitlines() if line.strip()]
    if lines[0][0] == "v2" or any(len(fields) == 3 for fields in lines[1:]):
        return None
    count = int(lines[0][0])
    assert count == len(lines) - 1, "count %d for %d colours" % (count, len(lines) - 1)
    return [("", exact(*hex_bytes(fields[0]))) for fields in lines[1:]]


READERS = {".gpl": read_gpl, ".soc": read_soc, ".xml": read_scribus, ".sbz": read_sbz, ".kpl": read_kpl,
           ".pal": read_plplot}


# ---- the check ------------------------------------------------------------------------------

def needs_no_change(name, taken):
    if not name or name != name.strip() or len(name) > 31 or not re.match(r"[A-Za-z0-9]", name):
        return False
    if any(ord(c) < 32 for c in name) or name.lower() in taken:
        return False
    try:
        name.encode("cp1251")
    except UnicodeEncodeError:
        return False
    return True


def without_repeats(expected):
    """A colour of the very same name and value as an earlier one is written once."""
    seen, kept = set(), []
    for name, (rgb, tolerance) in expected:
        if (name, tuple(rgb)) not in seen:
            seen.add((name, tuple(rgb)))
            kept.append((name, (rgb, tolerance)))
    return kept


def run(command):
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE)


def check(source, work, tool, renamed=False):
    """Problems found with one palette; empty when it converted as it should. `renamed`: the
    palette is converted from a copy under a wrong extension."""
    extension = os.path.splitext(source)[1]
    expected = READERS[extension](source)
    if expected is not None:
        expected = without_repeats(expected)
    flat = re.sub(r"[^A-Za-z0-9._-]", "_", os.path.relpath(source))
    out = os.path.join(work, flat + (".renamed" if renamed else "") + ".pal")
    if renamed:
        copy = os.path.join(work, flat + ".copy" + WRONG_EXTENSION.get(extension, ".pal"))
        with open(source, "rb") as f, open(copy, "wb") as g:
            g.write(f.read())
        source = copy
    converted_run = run(tool + ["convert", source, out])
    stderr = converted_run.stderr.decode(errors="replace")
    if expected is None:
        if converted_run.returncode != 1 or "cmap1" not in stderr or os.path.exists(out):
            return ["a cmap1 file gave exit %d, output %s: %s" % (converted_run.returncode, os.path.exists(out), stderr[-400:])]
        return []
    if converted_run.returncode != 0:
        return ["convert exited %d: %s" % (converted_run.returncode, stderr[-400:])]
    if renamed and ": warning: its content is " not in stderr:
        return ["renamed, converted without a word about its content: %s" % stderr[-400:]]
    read = run(tool + ["read", out, "--json"])
    if read.returncode != 0:
        return ["read exited %d: %s" % (read.returncode, read.stderr.decode(errors="replace")[-400:])]
    report = json.loads(read.stdout.decode("utf-8"))
    problems = []
    if report["result"] != "ok" or report["alerts"]:
        problems.append("the add-on reads result %s with alerts %s" % (report["result"], report["alerts"]))
    got = report["colours"]
    if len(got) != len(expected):
        return problems + ["%d colours in the source, %d read" % (len(expected), len(got))]
    names = [c["name"].lower() for c in got]
    if len(set(names)) != len(names):
        problems.append("names are not distinct")
    taken = set()
    for (name, (rgb, tolerance)), colour in zip(expected, got):
        if needs_no_change(name, taken) and colour["name"] != name:
            problems.append("%r arrives as %r" % (name, colour["name"]))
        taken.add((name or "").strip().lower())
        want = [min(255, max(0, round(v))) for v in rgb]
        if any(abs(a - b) > tolerance for a, b in zip(colour["rgb"], want)):
            problems.append("%r is %s, the source gives %s" % (name, colour["rgb"], [round(v, 2) for v in rgb]))
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tool", required=True)
    parser.add_argument("--emulator", default="")
    parser.add_argument("--cache", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    tool = ([os.path.abspath(args.emulator)] if args.emulator else []) + [os.path.abspath(args.tool)]
    files = fetch(os.path.abspath(args.cache))
    work = os.path.abspath(args.work)
    os.makedirs(work, exist_ok=True)
    sources = sorted(p for folder in PALETTE_FOLDERS for p in glob.glob(os.path.join(files, folder, "*"))
                     if p.endswith(EXTENSIONS))
    os.chdir(files)  # messages name the palettes by their path in the package
    sources = [os.path.relpath(p, files) for p in sources]
    jobs = [(s, False) for s in sources] + [(s, True) for s in sources[::5]]
    with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
        results = list(pool.map(lambda job: (job[0] + (" (renamed)" if job[1] else ""), check(job[0], work, tool, job[1])),
                                jobs))
    failed = [(s, p) for s, p in results if p]
    for source, problems in failed:
        print("FAIL %s" % source)
        for problem in problems[:10]:
            print("  " + problem)
    counts = {}
    for source in sources:
        counts[os.path.splitext(source)[1]] = counts.get(os.path.splitext(source)[1], 0) + 1
    print("%d palettes (%s), %d of them renamed too, %d failed" % (
        len(sources), ", ".join("%d %s" % (n, e) for e, n in sorted(counts.items())), len(jobs) - len(sources), len(failed)))
    return 1 if failed or not sources else 0


if __name__ == "__main__":
    sys.exit(main())
