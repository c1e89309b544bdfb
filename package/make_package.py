#!/usr/bin/env python3
"""Writes the release, Tintaro-VERSION-win32.zip, from a Windows release build (the
package-inputs.json its configuration writes) and the source tree. Inside, one folder
Tintaro-VERSION holds:

  guide-ru.txt, guide-en.txt  the guide, from package/guide (CR LF, UTF-8 with a byte-order mark,
                              as every text below)
  LICENSE.txt, CHANGES.txt    Tintaro's licence and what each version changed
  THIRD-PARTY-NOTICES.txt     every library linked into a shipped binary, with its licence
                              (package/notices.py, from the binaries' link maps)
  addon/Tintaro.dll           the module, for the host's add-on folder: it imports nothing
                              beyond Windows' own DLLs and the host's libraries
  palette/                    the palette tool, which needs no DLL beyond Windows' own
                              its texts from: it runs from this folder alone
  palettes/                   the bundled palettes, and README.txt on where their values and
                              names come from and under which licence

SHA256SUMS beside the zip holds its checksum. The binaries are stripped. The time of every entry, and the stamp strip puts in each binary,
is SOURCE_DATE_EPOCH, or else the time of the source's commit: two runs on one commit give
the same bytes.
"""
import argparse
import hashlib
import json
import os
import pathlib
import subprocess
import sys
import tempfile

from imports import MissingDll, needed_dlls
from notices import UnknownLibrary, notices_text
from reproducible_zip import write_zip

HERE = pathlib.Path(__file__).resolve().parent
SOURCE = HERE.parent
TEXTS = {"guide-ru.txt": HERE / "guide" / "ru.txt", "guide-en.txt": HERE / "guide" / "en.txt",
         "LICENSE.txt": SOURCE / "LICENSE.txt", "CHANGES.txt": SOURCE / "CHANGES.txt",
         "palettes/README.txt": SOURCE / "palettes" / "README.txt"}
# The palettes and their texts; README.txt (the user's, instead of the developer's README.md)
# goes as a text for Notepad with the others above.
PALETTE_FILES = ("*.pal", "*.txt")


def windows_text(text, version):
    """A text for Notepad: CR LF line ends and a byte-order mark, whatever its version."""
    text = text.replace("@VERSION@", version)
    return b"\xef\xbb\xbf" + text.replace("\r\n", "\n").replace("\n", "\r\n").encode("utf-8")


def stripped(strip, binary, timestamp):
    """The binary without its symbols and debug information (the palette tool's runtime,
    linked in from Debian's GCC, carries both). strip stamps the file with
    SOURCE_DATE_EPOCH, which keeps the bytes those of the commit."""
    with tempfile.TemporaryDirectory() as folder:
        out = pathlib.Path(folder) / binary.name
        subprocess.run([strip, "--strip-unneeded", "-o", str(out), str(binary)], check=True,
                       env={**os.environ, "SOURCE_DATE_EPOCH": str(timestamp)})
        return out.read_bytes()


def needs_nothing_more(objdump, binary, folders, provided, missing):
    """Refuses a binary that imports a DLL beyond Windows' own and `provided`: shipped, that
    DLL would be copied into a folder where it could replace another program's."""
    extra = needed_dlls(objdump, [binary], folders, provided=provided)
    if extra:
        raise MissingDll(f"{binary.name} imports {', '.join(sorted(extra))}, which {missing}")


def release_files(inputs, source, timestamp):
    """{name inside the zip: bytes} of the whole release."""
    version = inputs["version"]
    objdump, folders, host = inputs["objdump"], inputs["dllFolders"], inputs["hostLibraries"]
    module, tool = pathlib.Path(inputs["module"]), pathlib.Path(inputs["paletteTool"])
    top = f"Tintaro-{version}/"
    files = {top + name: windows_text(path.read_text(encoding="utf-8"), version) for name, path in TEXTS.items()}
    maps = [(m["binary"].replace("/", "\\"), m["map"], m["directory"]) for m in inputs["linkMaps"]]
    notices, _ = notices_text(version, maps, pathlib.Path(inputs["buildFolder"]).resolve())
    files[top + "THIRD-PARTY-NOTICES.txt"] = windows_text(notices, version)
    # The module needs only Windows and the host; the tool holds the module's alert texts,
    # the host's services it needs and its runtime.
    needs_nothing_more(objdump, module, folders, host, "neither Windows nor the host has")
    needs_nothing_more(objdump, tool, folders, (), "Windows does not have")
    binaries = {top + "addon/" + module.name: module, top + "palette/" + tool.name: tool}
    files.update({name: stripped(inputs["strip"], path, timestamp) for name, path in binaries.items()})
    palettes = sorted({p for pattern in PALETTE_FILES for p in (source / "palettes").glob(pattern)
                       if "palettes/" + p.name not in TEXTS})
    for path in palettes:
        files[top + "palettes/" + path.name] = path.read_bytes()
    return files


def release_time(source):
    if "SOURCE_DATE_EPOCH" in os.environ:
        return int(os.environ["SOURCE_DATE_EPOCH"])
    commit = subprocess.run(["git", "-C", str(source), "log", "-1", "--format=%ct"],
                            capture_output=True, text=True)
    if commit.returncode != 0 or not commit.stdout.strip():
        sys.exit("make_package: not a git checkout; set SOURCE_DATE_EPOCH to the release's time")
    return int(commit.stdout)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--inputs", type=pathlib.Path, required=True, help="package-inputs.json of the release build")
    parser.add_argument("--source", type=pathlib.Path, required=True, help="the source tree")
    parser.add_argument("--out", type=pathlib.Path, required=True, help="folder for the zip")
    args = parser.parse_args()
    inputs = json.loads(args.inputs.read_text(encoding="utf-8"))
    timestamp = release_time(args.source)
    try:
        files = release_files(inputs, args.source, timestamp)
    except (MissingDll, UnknownLibrary) as error:
        sys.exit(f"make_package: {error}")
    args.out.mkdir(parents=True, exist_ok=True)
    zip_path = args.out / f"Tintaro-{inputs['version']}-win32.zip"
    write_zip(zip_path, files, timestamp)
    write_checksums(zip_path)
    print(zip_path)


def write_checksums(zip_path):
    """SHA256SUMS beside the zip, in the form `sha256sum -c` checks, replaced whole."""
    digest = hashlib.sha256(zip_path.read_bytes()).hexdigest()
    sums = zip_path.with_name("SHA256SUMS")
    partial = sums.with_name(sums.name + ".partial")
    partial.write_text(f"{digest}  {zip_path.name}\n", encoding="ascii")
    os.replace(partial, sums)


if __name__ == "__main__":
    main()
