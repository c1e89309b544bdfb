#!/usr/bin/env python3
"""The import walk of package/imports.py on made-up binaries: each is a text file holding the
"DLL Name:" lines that objdump -p prints, and the objdump here only prints it. Run on its
own or with test_package.py."""
import pathlib
import shutil
import stat
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "package"))
from imports import MissingDll, needed_dlls  # noqa: E402


class ImportWalkTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="tintaro-imports-"))
        self.objdump = self.folder / "objdump"
        self.objdump.write_text('#!/bin/sh\ncat "$2"\n')
        self.objdump.chmod(self.objdump.stat().st_mode | stat.S_IEXEC)

    def tearDown(self):
        shutil.rmtree(self.folder)

    def binary(self, folder, name, *imports):
        path = self.folder / folder / name
        path.parent.mkdir(exist_ok=True)
        path.write_text("".join(f"\tDLL Name: {dll}\n" for dll in imports))
        return path

    def walk(self, binaries, folders, provided=()):
        found = needed_dlls(str(self.objdump), binaries, [self.folder / f for f in folders], provided)
        return {name: path.parent.name for name, path in found.items()}

    def test_follows_each_dll_to_what_it_imports_and_leaves_windows_own_out(self):
        tool = self.binary("bin", "tool.exe", "KERNEL32.dll", "LIBA.DLL", "msvcrt.dll")
        self.binary("bin", "liba.dll", "libb.dll", "USER32.dll")
        self.binary("runtime", "libb.dll", "kernel32.dll")
        self.assertEqual(self.walk([tool], ["bin", "runtime"]), {"liba.dll": "bin", "libb.dll": "runtime"})

    def test_the_first_folder_holding_a_dll_gives_it(self):
        tool = self.binary("bin", "tool.exe", "liba.dll")
        self.binary("runtime", "liba.dll")
        self.binary("bin", "liba.dll")
        self.assertEqual(self.walk([tool], ["bin", "runtime"]), {"liba.dll": "bin"})

    def test_the_host_s_own_libraries_are_left_out_with_what_they_import(self):
        module = self.binary("bin", "module.dll", "hostbase.dll", "libstdc++-6.dll")
        self.binary("bin", "hostbase.dll", "hostonly.dll")
        self.binary("bin", "hostonly.dll")
        self.binary("bin", "libstdc++-6.dll")
        self.assertEqual(self.walk([module], ["bin"], provided=["HostBase.dll"]), {"libstdc++-6.dll": "bin"})

    def test_an_import_found_nowhere_names_who_imports_it(self):
        tool = self.binary("bin", "tool.exe", "liba.dll")
        self.binary("bin", "liba.dll", "libmissing-1.dll")
        with self.assertRaisesRegex(MissingDll, r"liba\.dll imports libmissing-1\.dll"):
            self.walk([tool], ["bin"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
