#!/usr/bin/env python3
"""The Windows programs in a console under Wine: started on a pseudo-terminal, Wine gives them
a console whose screen it draws on the terminal in the terminal's own encoding (UTF-8 here).
A program that writes its UTF-8 bytes to the console shows them in the console's code page
(U+FFFD or Latin-1 garbage on the terminal); one that writes UTF-16 through WriteConsoleW
shows the Cyrillic letters themselves. Sent to a pipe, the same output stays UTF-8 bytes.
And the palette tool started without a command, as a double-click starts it: its help, where
the guide is, and a wait for a key only in a console of its own.

    console_test.py --palette palette.exe --host standin-host.exe --source SOURCE [--emulator wine]
"""
import argparse
import fcntl
import os
import pathlib
import pty
import re
import select
import struct
import subprocess
import sys
import tempfile
import termios
import unittest

ARGS = None
# The console's drawing: cursor shown and hidden, a move right by N columns where it leaves
# blanks, and every other control sequence, which draws no character.
HIDE_SHOW = re.compile(rb"\x1b\[\?25[hl]")
FORWARD = re.compile(rb"\x1b\[(\d*)C")
OTHER = re.compile(rb"\x1b\[[0-9;?]*[A-Za-z]")


def screen_text(transcript):
    """The characters the console drew, as the terminal received them (UTF-8)."""
    text = HIDE_SHOW.sub(b"", transcript)
    text = FORWARD.sub(lambda m: b" " * int(m.group(1) or 1), text)
    return OTHER.sub(b"", text).decode("utf-8", errors="replace")


class Terminal:
    """A program started on a pseudo-terminal of 250 columns, so that no line wraps."""

    def __init__(self, *command):
        self.master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 250, 0, 0))
        env = {**os.environ, "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "WINEDEBUG": "-all"}
        self.process = subprocess.Popen(emulated(*command), stdin=slave, stdout=slave, stderr=slave, env=env)
        os.close(slave)
        self.transcript = b""

    def read_until(self, wanted=None, timeout=120):
        """Reads what the console draws until `wanted` shows (or, without it, until the end)."""
        while wanted is None or wanted not in screen_text(self.transcript):
            ready, _, _ = select.select([self.master], [], [], timeout)
            if not ready:
                raise AssertionError(f"nothing more after {timeout} s; so far:\n{screen_text(self.transcript)}")
            try:
                data = os.read(self.master, 65536)
            except OSError:  # the terminal's other end closed: the program has ended
                data = b""
            if not data:
                if wanted is None:
                    break
                raise AssertionError(f"ended before showing {wanted!r}:\n{screen_text(self.transcript)}")
            self.transcript += data
        return screen_text(self.transcript)

    def finish(self):
        text = self.read_until()
        status = self.process.wait(timeout=120)
        os.close(self.master)
        return status, text


def emulated(*command):
    return ([ARGS.emulator] if ARGS.emulator else []) + list(command)


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


class ConsoleOutputTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="tintaro-console-")
        cls.text = pathlib.Path(cls.folder.name) / "белый.txt"
        # A text line that begins with a Cyrillic letter: warned about on standard error.
        cls.text.write_text("Белый\t255\t255\t255\n#Текст.\n", encoding="utf-8")
        cls.palette_ru = windows_path(ARGS.source / "palettes" / "ral-classic-ru.pal")

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_palette_tool_writes_cyrillic_to_the_console_on_both_streams(self):
        cases = [
            ("standard output", ["read", self.palette_ru], "RAL 1000 Зелёно-бежевый", 0),
            ("standard error", ["encode", windows_path(self.text), windows_path(self.text.with_suffix(".pal"))],
             'warning: begins with the letter "Б": read as a text line', 0),
        ]
        for stream, args, shown, status in cases:
            with self.subTest(stream):
                run_status, text = Terminal(str(ARGS.palette), *args).finish()
                self.assertEqual(run_status, status, text)
                self.assertIn(shown, text)
                self.assertNotIn("\ufffd", text)

    def test_stand_in_host_writes_cyrillic_names_to_the_console(self):
        status, text = Terminal(str(ARGS.host), "import", self.palette_ru, "--select", "1").finish()
        self.assertEqual(status, 0, text)
        self.assertIn("RAL 1000 Зелёно-бежевый", text)
        self.assertNotIn("\ufffd", text)

    def test_a_pipe_still_receives_utf8(self):
        run = subprocess.run(emulated(str(ARGS.palette), "read", self.palette_ru), capture_output=True,
                             env={**os.environ, "WINEDEBUG": "-all"}, timeout=120)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("RAL 1000 Зелёно-бежевый".encode("utf-8"), run.stdout)


class WithoutCommandTest(unittest.TestCase):
    PROMPT = "Press any key to close this window."

    def assert_welcome(self, text):
        self.assertIn("Usage:", text)
        self.assertIn("encode", text)
        self.assertIn("guide-en.txt", text)

    def test_in_a_console_of_its_own_it_waits_for_a_key(self):
        terminal = Terminal(str(ARGS.palette))
        text = terminal.read_until(self.PROMPT)
        self.assert_welcome(text)
        self.assertIn("Нажмите любую клавишу, чтобы закрыть окно.", text)
        self.assertIsNone(terminal.process.poll(), "ended without waiting for the key")
        os.write(terminal.master, b"x")
        status, _ = terminal.finish()
        self.assertEqual(status, 0)

    def test_in_a_console_it_shares_it_does_not_wait(self):
        status, text = Terminal("cmd", "/c", windows_path(ARGS.palette)).finish()
        self.assertEqual(status, 0, text)
        self.assert_welcome(text)
        self.assertNotIn(self.PROMPT, text)

    def test_without_a_console_it_does_not_wait(self):
        run = subprocess.run(emulated(str(ARGS.palette)), stdin=subprocess.DEVNULL, capture_output=True,
                             env={**os.environ, "WINEDEBUG": "-all"}, timeout=120)
        self.assertEqual(run.returncode, 0, run.stderr)
        text = run.stdout.decode("utf-8")
        self.assert_welcome(text)
        self.assertNotIn(self.PROMPT, text)


def main():
    global ARGS
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--palette", type=pathlib.Path, required=True)
    parser.add_argument("--host", type=pathlib.Path, required=True)
    parser.add_argument("--source", type=pathlib.Path, required=True)
    parser.add_argument("--emulator", default="")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
