#!/usr/bin/env python3
"""The release zip on a machine that has nothing else: unpacked into a fresh folder with a
fresh Wine prefix whose only drive is its own C: (the build tree cannot be reached), installed
as the guide says, the bundled palette imported by the stand-in host loading the packaged
module, and the packaged palette tool run from its own folder. And the same zip again from a
release built in a fresh folder.

    test_package.py ZIP --inputs BUILD/release/package-inputs.json

The host's side (the stand-in host program, its libraries and the runtime it was built
with) comes from the release build, as a host installation brings its own."""
import argparse
import hashlib
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import pefile

from test_imports import ImportWalkTest  # noqa: F401 (run with the rest)

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "package"))
from imports import imported_names, needed_dlls  # noqa: E402

SOURCE = pathlib.Path(__file__).resolve().parents[2]
ARGS = None


def colour_lines(text_file):
    """(name, (r, g, b)) of each colour line of a plain palette, read here on its own terms."""
    colours = []
    for line in text_file.read_text(encoding="utf-8").splitlines():
        if line[:1].isascii() and line[:1].isalnum():
            name, r, g, b = line.split("\t")
            colours.append((name, (int(r), int(g), int(b))))
    return colours


class Machine:
    """A fresh Wine prefix in a fresh folder, with drive C: only."""

    def __init__(self, folder):
        self.prefix = folder / "prefix"
        self.env = {k: v for k, v in os.environ.items() if not k.startswith("WINE")}
        self.env.update(WINEPREFIX=str(self.prefix), WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
        subprocess.run(["wineboot", "--init"], env=self.env, check=True, capture_output=True)
        subprocess.run(["wineserver", "--wait"], env=self.env, check=True)
        for drive in (self.prefix / "dosdevices").iterdir():
            if drive.name != "c:":
                drive.unlink()
        self.c = self.prefix / "drive_c"

    def run(self, folder, program, *args):
        """Runs program from its folder under C: (given as folder/sub), as a person would start it there."""
        return subprocess.run(["wine", program, *args], cwd=self.c / folder, env=self.env,
                              capture_output=True, timeout=300)

    def close(self):
        subprocess.run(["wineserver", "--kill"], env=self.env, capture_output=True)


class PackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.inputs = json.loads(ARGS.inputs.read_text(encoding="utf-8"))
        cls.version = cls.inputs["version"]
        cls.folder = pathlib.Path(tempfile.mkdtemp(prefix="tintaro-package-"))
        cls.machine = Machine(cls.folder)
        # The person's download, unpacked with Debian's unzip rather than the writer's library.
        subprocess.run(["unzip", "-q", str(ARGS.zip), "-d", str(cls.machine.c)], check=True)
        cls.release = cls.machine.c / f"Tintaro-{cls.version}"
        cls.host = cls.machine.c / "Veltrasta"
        cls.addons = cls.host / "Add-Ons"
        cls.addons.mkdir(parents=True)
        host_program = pathlib.Path(cls.inputs["hostProgram"])
        host_files = [host_program] + [host_program.with_name(n) for n in cls.inputs["hostLibraries"]]
        host_files += needed_dlls(cls.inputs["objdump"], host_files, cls.inputs["dllFolders"]).values()
        for path in host_files:
            shutil.copy(path, cls.host)

    @classmethod
    def tearDownClass(cls):
        cls.machine.close()
        shutil.rmtree(cls.folder)

    def install(self):
        """The guide's one step: the module into the host's add-on folder."""
        shutil.copy(self.release / "addon" / "Tintaro.dll", self.addons)

    def import_palette(self):
        return self.machine.run("Veltrasta", "standin-host.exe", "import",
                                f"C:\\Tintaro-{self.version}\\palettes\\ral-classic.pal",
                                "--module", "C:\\Veltrasta\\Add-Ons\\Tintaro.dll", "--db",
                                "C:\\Veltrasta\\materials.json", "--select", "all", "--confirm", "yes", "--json")

    def test_1_the_host_finds_no_addon_before_it_is_installed(self):
        # Proof that the import below relies on the zip alone.
        run = self.import_palette()
        self.assertEqual(run.returncode, 2)
        self.assertIn(b"Tintaro.dll", run.stderr)

    def test_1_the_addon_needs_nothing_but_windows_and_the_host(self):
        addon = sorted(p.name for p in (self.release / "addon").iterdir())
        self.assertEqual(addon, ["Tintaro.dll"])
        self.assertFalse((self.release / "runtime").exists())
        imports = {name.lower() for name in imported_names(self.inputs["objdump"], self.release / "addon" / "Tintaro.dll")}
        self.assertEqual(imports, {"kernel32.dll", "user32.dll", "gdi32.dll", "ucrtbase.dll",
                                   "vcruntime140.dll", "hostlib.dll"})

    def test_2_the_installed_module_imports_every_bundled_colour(self):
        self.install()
        run = self.import_palette()
        self.assertEqual(run.returncode, 0, run.stderr.decode(errors="replace"))
        report = json.loads(run.stdout)
        self.assertEqual(report["addon"]["name"], "Tintaro")
        self.assertEqual(report["errors"], [])
        expected = colour_lines(self.release / "palettes" / "ral-classic.txt")
        self.assertGreater(len(expected), 50)
        written = [(m["name"], m["action"], [round(c * 255) for c in m["color"]]) for m in report["materials"]]
        self.assertEqual(written, [(name, "created", list(rgb)) for name, rgb in expected])

        saved = self.machine.run("Veltrasta", "standin-host.exe", "materials", "--db",
                                 "C:\\Veltrasta\\materials.json", "--json")
        self.assertEqual(saved.returncode, 0, saved.stderr.decode(errors="replace"))
        names = {m["name"] for m in json.loads(saved.stdout)["materials"]}
        self.assertLessEqual({name for name, _ in expected}, names)

    def test_3_the_palette_tool_reads_and_writes_from_its_own_folder(self):
        self.assertEqual(sorted(p.name for p in (self.release / "palette").iterdir()), ["palette.exe"])
        version = self.machine.run(f"Tintaro-{self.version}/palette", "palette.exe", "--version")
        self.assertEqual(version.stdout.decode().strip(), f"palette (Tintaro) {self.version}")

        read = self.machine.run(f"Tintaro-{self.version}/palette", "palette.exe", "read",
                                "..\\palettes\\ral-classic.pal", "--json")
        self.assertEqual(read.returncode, 0, read.stderr.decode(errors="replace"))
        self.assertEqual(read.stdout, (SOURCE / "tests/tools/expected/ral-classic.read.json").read_bytes())

        encode = self.machine.run(f"Tintaro-{self.version}/palette", "palette.exe", "encode",
                                  "..\\palettes\\ral-classic.txt", "C:\\encoded.pal")
        self.assertEqual(encode.returncode, 0, encode.stderr.decode(errors="replace"))
        self.assertEqual((self.machine.c / "encoded.pal").read_bytes(),
                         (self.release / "palettes" / "ral-classic.pal").read_bytes())

    def test_4_the_palette_tool_converts_from_its_own_folder(self):
        folder = f"Tintaro-{self.version}/palette"
        colours = []
        for args in (["convert", "..\\palettes\\ral-classic.pal", "C:\\ral.ase"],
                     ["convert", "C:\\ral.ase", "C:\\back.pal"],
                     ["read", "..\\palettes\\ral-classic.pal", "--json"], ["read", "C:\\back.pal", "--json"]):
            run = self.machine.run(folder, "palette.exe", *args)
            self.assertEqual(run.returncode, 0, f"{args}: {run.stderr.decode(errors='replace')}")
            if args[0] == "read":
                colours.append(json.loads(run.stdout)["colours"])
        self.assertEqual(colours[0], colours[1])

    def test_5_binaries_carry_the_version(self):
        parts = [int(p) for p in self.version.split(".")] + [0] * (4 - len(self.version.split(".")))
        for path in (self.release / "addon" / "Tintaro.dll", self.release / "palette" / "palette.exe"):
            with self.subTest(path.name):
                image = pefile.PE(str(path))
                fixed = image.VS_FIXEDFILEINFO[0]
                self.assertEqual([fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF,
                                  fixed.FileVersionLS >> 16, fixed.FileVersionLS & 0xFFFF], parts)
                strings = {k.decode(): v.decode() for info in image.FileInfo[0] if info.Key == b"StringFileInfo"
                           for table in info.StringTable for k, v in table.entries.items()}
                self.assertEqual(strings["FileVersion"], self.version)
                self.assertEqual(strings["ProductVersion"], self.version)
                self.assertEqual(strings["ProductName"], "Tintaro")
                self.assertEqual(strings["OriginalFilename"], path.name)
                self.assertTrue(strings["FileDescription"])

    def test_6_the_guides_open_in_notepad(self):
        for name in ("guide-ru.txt", "guide-en.txt", "LICENSE.txt", "CHANGES.txt", "THIRD-PARTY-NOTICES.txt",
                     "palettes/README.txt"):
            with self.subTest(name):
                data = (self.release / name).read_bytes()
                self.assertTrue(data.startswith(b"\xef\xbb\xbf"))
                self.assertNotIn(b"\n", data.replace(b"\r\n", b""))
                if name.startswith("guide"):
                    self.assertIn(f"Tintaro-{self.version}-win32.zip", data.decode("utf-8-sig"))

    def test_7_the_palettes_come_with_their_source_and_licence_for_users(self):
        names = sorted(p.name for p in (self.release / "palettes").iterdir())
        self.assertEqual(names, ["README.txt", "ral-classic-ru.pal", "ral-classic-ru.txt", "ral-classic.pal",
                                 "ral-classic.txt"])
        readme = (self.release / "palettes" / "README.txt").read_text(encoding="utf-8-sig")
        for needed in ("https://de.wikipedia.org/wiki/RAL-Farbe", "Creative Commons Attribution-ShareAlike 3.0",
                       "https://creativecommons.org/licenses/by-sa/3.0/", "Scribus"):
            self.assertIn(needed, readme)
        self.assertNotIn("make_ral_classic", readme)  # the developer's page stays in the source

    def test_7_the_licence_and_the_changes_of_this_version(self):
        licence = (self.release / "LICENSE.txt").read_text(encoding="utf-8-sig")
        self.assertTrue(licence.startswith("MIT License"))
        changes = (self.release / "CHANGES.txt").read_text(encoding="utf-8-sig")
        self.assertRegex(changes, rf"(?m)^{re.escape(self.version)}$")

    def test_8_the_notices_name_every_library_the_link_took(self):
        """Read here from the GNU linker's own list of archive members it took, apart from the
        packaging's reading of the maps; the module's map names only the build's own libraries."""
        notices = (self.release / "THIRD-PARTY-NOTICES.txt").read_text(encoding="utf-8-sig")
        build = pathlib.Path(self.inputs["buildFolder"]).resolve()
        palette_map = next(m for m in self.inputs["linkMaps"] if m["binary"].endswith("palette.exe"))
        text = pathlib.Path(palette_map["map"]).read_text(errors="replace")
        taken = text.split("Archive member included to satisfy reference by file (symbol)", 1)[1]
        taken = taken.split("Discarded input sections", 1)[0]
        archives = {(pathlib.Path(palette_map["directory"]) / m).resolve()
                    for m in re.findall(r"^(\S+\.a)\(", taken, re.MULTILINE)}
        foreign = {a.name for a in archives if not a.is_relative_to(build)}
        for name in ("liblcms2.a", "libpugixml.a", "libminizip.a", "libutf8proc.a", "libz.a", "libstdc++.a",
                     "libgcc.a", "libpthread.a"):
            self.assertIn(name, foreign)
        for name in foreign:
            self.assertRegex(notices, rf"in palette\\palette\.exe: .*\b{re.escape(name)}\b")
        for licence_text in ("Little CMS", "pugixml", "minizip", "utf8proc", "zlib", "GCC RUNTIME LIBRARY EXCEPTION",
                             "winpthreads", "Permission is hereby granted"):
            self.assertIn(licence_text.lower(), notices.lower())
        module_map = next(m for m in self.inputs["linkMaps"] if m["binary"].endswith("Tintaro.dll"))
        for library in set(re.findall(r"\s(\w+):\S+\.obj$", pathlib.Path(module_map["map"]).read_text(), re.MULTILINE)):
            self.assertTrue(list(build.rglob(library + ".lib")), library)
        self.assertNotIn("in addon\\Tintaro.dll", notices)


class ChecksumTest(unittest.TestCase):
    def test_sha256sums_beside_the_zip_matches_it(self):
        sums = (ARGS.zip.parent / "SHA256SUMS").read_text(encoding="ascii")
        self.assertEqual(sums, f"{hashlib.sha256(ARGS.zip.read_bytes()).hexdigest()}  {ARGS.zip.name}\n")


class ReproducibleTest(unittest.TestCase):
    def test_a_release_from_a_fresh_build_folder_is_the_same_zip(self):
        with tempfile.TemporaryDirectory(prefix="tintaro-rebuild-") as folder:
            env = {**os.environ, "TINTARO_BUILD_DIR": f"{folder}/build", "TINTARO_DIST_DIR": f"{folder}/dist"}
            run = subprocess.run([str(SOURCE / "scripts" / "package")], env=env, capture_output=True, text=True)
            self.assertEqual(run.returncode, 0, run.stderr[-4000:])
            self.assertEqual(pathlib.Path(run.stdout.strip()).read_bytes(), ARGS.zip.read_bytes())


def main():
    global ARGS
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("zip", type=pathlib.Path)
    parser.add_argument("--inputs", type=pathlib.Path, required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
