#!/usr/bin/python3
"""The stand-in host's real windows under Wine, on the X display of xvfb-run: every outcome of
the selection dialog played through the real windows gives the scripted run's report, the
pictures show what the add-on drew, and a person's clicks and keys (xdotool) reach the dialog
at the place the host reports for it."""
import argparse
import json
import os
import re
import subprocess
import sys
import shutil
import tempfile
import unittest

from PIL import Image

ARGS = None
PALETTE = None
# Each shown window is told on standard error with its place on the screen.
WINDOW_LINE = re.compile(
    r"^window (?P<name>\S+): frame (?P<fx>-?\d+),(?P<fy>-?\d+) (?P<fw>\d+)x(?P<fh>\d+), "
    r"client (?P<cx>-?\d+),(?P<cy>-?\d+) (?P<cw>\d+)x(?P<ch>\d+), shown after (?P<ms>[\d.]+) ms$")

# The selection dialog's list box as its layout places it (item 6), its rows 20 pixels high
# inside a one-pixel border, and the swatch column's middle.
LIST_X, LIST_Y, LIST_WIDTH, LIST_HEIGHT, ROW_HEIGHT, BORDER = 20, 49, 260, 284, 20, 1
SWATCH_MIDDLE_X, NAME_X = 26, 120
# The heading (item 3) and the information text (item 7): x, y, width, height.
HEADING, INFORMATION = (20, 6, 270, 16), (20, 341, 260, 69)
SCROLL_BAR = 20
# The alert window's layout: margins, the button size and the gap between buttons.
ALERT_MARGIN, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_GAP = 16, 85, 24, 10


def windows_path(path):
    # Wine's drive Z: is the root folder; a path starting with / would read as an option.
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def wine_run():
    return os.path.join(ARGS.source, "scripts", "wine-run")


def host():
    return os.path.join(ARGS.bin, "standin-host.exe")


def desktop_command(args):
    # A desktop of its own per run of this test: no window manager is needed, closing is quick,
    # and runs of other trees sharing the Wine prefix keep to their own desktops.
    return [wine_run(), "explorer", "/desktop=tintaro-test-%d,800x600" % os.getpid(), host()] + args


def run_scripted(args):
    done = subprocess.run([wine_run(), host(), "import", PALETTE, "--json"] + args,
                          capture_output=True, timeout=120, check=True)
    return json.loads(done.stdout)


def run_window(args, shots):
    done = subprocess.run(desktop_command(["import"] + args + ["--window", "--json", "--screenshot", windows_path(shots)]),
                          capture_output=True, timeout=120)
    windows = [m.groupdict() for m in map(WINDOW_LINE.match, done.stderr.decode(errors="replace").splitlines()) if m]
    return json.loads(done.stdout), windows


def picture_of(shots, window, mode):
    with Image.open(os.path.join(shots, window["name"] + ".png")) as picture:
        return picture.convert(mode)


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def client_offset(window):
    return int(window["cx"]) - int(window["fx"]), int(window["cy"]) - int(window["fy"])


# Every outcome of the dialog: (name, options, windows shown in order).
OUTCOMES = [
    ("ok with a selection", ["--select", "3,5,200"], ["01-dialog"]),
    ("cancel", ["--select", "2", "--cancel"], ["01-dialog"]),
    ("order by brightness", ["--order", "brightness", "--select", "1-3"], ["01-dialog"]),
    ("more than 50, yes", ["--select", "1-60", "--confirm", "yes"], ["01-dialog", "02-alert-32559"]),
    ("more than 50, no", ["--select", "1-60", "--confirm", "no"], ["01-dialog", "02-alert-32559"]),
    ("nothing selected", ["--select", "none"], ["01-dialog", "02-alert-32558"]),
    ("by name", ["--select-name", "RAL 9010 Pure white", "--select-name", "no such colour"], ["01-dialog"]),
    ("file dialog cancelled", ["--cancel-file"], ["01-file"]),
]


class WindowOutcomes(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.results = {}
        cls.folder = tempfile.mkdtemp(prefix="tintaro-windows-")
        for number, (name, options, _) in enumerate(OUTCOMES):
            shots = os.path.join(cls.folder, str(number))
            file = [] if "--cancel-file" in options else [PALETTE]
            report, windows = run_window(file + options, shots)
            cls.results[name] = (run_scripted(options), report, windows, shots)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder)

    def test_each_outcome_reports_as_the_scripted_run(self):
        for name, _, _ in OUTCOMES:
            with self.subTest(name):
                scripted, window, _, _ = self.results[name]
                self.assertEqual(scripted, window)

    def test_each_window_is_shown_and_pictured_in_order(self):
        for name, _, expected in OUTCOMES:
            with self.subTest(name):
                _, _, windows, shots = self.results[name]
                self.assertEqual([w["name"] for w in windows], expected)
                for window in windows:
                    with Image.open(os.path.join(shots, window["name"] + ".png")) as picture:
                        self.assertEqual(picture.size, (int(window["fw"]), int(window["fh"])))

    def test_dialog_picture_holds_each_visible_rows_swatch_at_its_place(self):
        _, report, windows, shots = self.results["ok with a selection"]
        picture = picture_of(shots, windows[0], "RGB")
        dx, dy = client_offset(windows[0])
        visible = (LIST_HEIGHT - 2 * BORDER) // ROW_HEIGHT
        self.assertEqual(visible, 14)
        for index, row in enumerate(report["dialog"]["rows"][:visible]):
            with self.subTest(row=index + 1):
                x = dx + LIST_X + BORDER + SWATCH_MIDDLE_X
                y = dy + LIST_Y + BORDER + index * ROW_HEIGHT + ROW_HEIGHT // 2
                self.assertEqual(picture.getpixel((x, y)), hex_colour(row["swatch"]))
                # The name is written in the second column: its pixels are not all one colour.
                names = {picture.getpixel((dx + LIST_X + NAME_X + i, y)) for i in range(-60, 60)}
                self.assertGreater(len(names), 1)

    def test_dialog_picture_writes_the_selected_row_in_the_highlight_text_colour(self):
        # Row 1 is selected when the dialog opens: a list box writes a selected row's text in
        # the highlight text colour (white in the default scheme of Windows and of Wine) on
        # the highlight, and the other rows' text on the window's white.
        _, _, windows, shots = self.results["ok with a selection"]
        picture = picture_of(shots, windows[0], "RGB")
        dx, dy = client_offset(windows[0])
        white = (255, 255, 255)

        def name_pixels(index):
            top = dy + LIST_Y + BORDER + index * ROW_HEIGHT
            return {picture.getpixel((dx + LIST_X + NAME_X + i, top + j))
                    for i in range(-60, 60) for j in range(3, ROW_HEIGHT - 3)}

        selected, plain = name_pixels(0), name_pixels(1)
        # Past the end of every name, left of the scroll bar.
        background = picture.getpixel((dx + LIST_X + LIST_WIDTH - SCROLL_BAR - 8, dy + LIST_Y + BORDER + ROW_HEIGHT // 2))
        self.assertNotEqual(background, white, "row 1 is not shown selected")
        self.assertIn(white, selected, "the selected row's name is not written in the highlight text colour")
        self.assertIn(white, plain)
        self.assertGreater(len(plain), 1)

    def test_dialog_picture_holds_the_heading_and_the_information_text_in_their_items(self):
        _, _, windows, shots = self.results["ok with a selection"]
        picture = picture_of(shots, windows[0], "L")
        dx, dy = client_offset(windows[0])
        background = picture.getpixel((dx + 2, dy + 2))
        for item, (x, y, width, height) in ((3, HEADING), (7, INFORMATION)):
            with self.subTest(item=item):
                # Left of where the information field's scroll bar stands.
                area = picture.crop((dx + x, dy + y, dx + x + width - SCROLL_BAR, dy + y + height))
                self.assertLess(min(area.getdata()), background - 100, "no text in item %d" % item)

    def test_alert_picture_holds_its_text_and_buttons(self):
        for name, buttons in (("more than 50, no", 2), ("nothing selected", 1)):
            with self.subTest(name):
                _, _, windows, shots = self.results[name]
                alert = windows[1]
                picture = picture_of(shots, alert, "L")
                dx, dy = client_offset(alert)
                width, height = int(alert["cw"]), int(alert["ch"])
                background = picture.getpixel((dx + 2, dy + 2))
                text = picture.crop((dx + ALERT_MARGIN, dy + ALERT_MARGIN, dx + width - ALERT_MARGIN,
                                     dy + height - ALERT_MARGIN - BUTTON_HEIGHT - ALERT_MARGIN))
                self.assertLess(min(text.getdata()), background - 100, "no text in the message area")
                top = dy + height - ALERT_MARGIN - BUTTON_HEIGHT
                right = dx + width - ALERT_MARGIN
                for b in range(buttons):
                    left = right - (buttons - b) * (BUTTON_WIDTH + BUTTON_GAP) + BUTTON_GAP
                    face = picture.crop((left + 3, top + 3, left + BUTTON_WIDTH - 3, top + BUTTON_HEIGHT - 3))
                    frame = [picture.getpixel((left + BUTTON_WIDTH - 1, top + y)) for y in range(3, BUTTON_HEIGHT - 3)]
                    self.assertLess(min(face.getdata()), background - 100, "no label on button %d" % (b + 1))
                    self.assertLess(max(frame), background, "no frame on button %d" % (b + 1))
                # Nothing left of the first button: the alert shows only its labelled buttons.
                first = right - buttons * (BUTTON_WIDTH + BUTTON_GAP) + BUTTON_GAP
                gap = picture.crop((dx + ALERT_MARGIN, top, first - BUTTON_GAP, top + BUTTON_HEIGHT))
                self.assertEqual(set(gap.getdata()), {background})


def xdotool(*args):
    return subprocess.run(["xdotool"] + [str(a) for a in args], capture_output=True, text=True,
                          check=True, timeout=30).stdout


class PersonsInput(unittest.TestCase):
    """A person's mouse and keys, sent by xdotool to the places the host reports."""

    def run_person(self, act, file=True, first="01-dialog"):
        """Runs an import for a person; `act(origin, wait)` acts once the window `first` is shown,
        whose client area starts at `origin` on the X screen, and can wait for a later window."""
        process = subprocess.Popen(desktop_command(["import"] + ([PALETTE] if file else []) + ["--window", "--json"]),
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

        def wait(name):
            while True:
                line = process.stderr.readline()
                self.assertNotEqual(line, "", "%s was never shown" % name)
                shown = WINDOW_LINE.match(line)
                if shown and shown["name"] == name:
                    return shown.groupdict()

        try:
            window = wait(first)
            # The Wine desktop is one X window; the dialog's screen coordinates are inside it.
            desktop = xdotool("search", "--sync", "--onlyvisible", "--classname", "explorer.exe").split()[0]
            geometry = dict(re.findall(r"(\w+)=(-?\d+)", xdotool("getwindowgeometry", "--shell", desktop)))
            act((int(geometry["X"]) + int(window["cx"]), int(geometry["Y"]) + int(window["cy"])), wait)
            out, _ = process.communicate(timeout=60)
        finally:
            if process.poll() is None:
                process.kill()
        return json.loads(out)

    @staticmethod
    def row_point(origin, row):
        return (origin[0] + LIST_X + NAME_X, origin[1] + LIST_Y + BORDER + (row - 1) * ROW_HEIGHT + ROW_HEIGHT // 2)

    def click_row(self, origin, row, *keys):
        x, y = self.row_point(origin, row)
        xdotool("mousemove", x, y)
        for key in keys:
            xdotool("keydown", key)
        xdotool("click", 1)
        for key in reversed(keys):
            xdotool("keyup", key)

    def test_click_ctrl_click_shift_click_and_enter(self):
        def act(origin, _):
            self.click_row(origin, 2)
            self.click_row(origin, 4, "ctrl")
            self.click_row(origin, 9, "ctrl")
            self.click_row(origin, 11, "shift")   # from the last row clicked to here, only those
            self.click_row(origin, 2, "ctrl")
            xdotool("key", "Return")
        report = self.run_person(act)
        self.assertEqual(report["dialog"]["selected"], [2, 9, 10, 11])
        self.assertEqual(report, run_scripted(["--select", "2,9-11"]))

    def test_escape_cancels(self):
        def act(origin, _):
            self.click_row(origin, 3)
            xdotool("key", "Escape")
        report = self.run_person(act)
        self.assertEqual(report["dialog"]["response"], "cancel")
        self.assertEqual(report, run_scripted(["--select", "3", "--cancel"]))

    def test_a_file_chosen_in_the_open_dialog_is_imported(self):
        def act(_, wait):
            xdotool("type", "--delay", "20", PALETTE)   # into the file name field, which has the focus
            xdotool("key", "Return")
            wait("02-dialog")
            xdotool("key", "Return")
        report = self.run_person(act, file=False, first="01-file")
        self.assertEqual(report, run_scripted([]))

    def test_typing_a_letter_selects_the_next_name_with_it_alone(self):
        def act(origin, _):
            self.click_row(origin, 5)
            self.click_row(origin, 7, "ctrl")
            xdotool("type", "r")   # every name starts with "RAL": the row after the caret
            xdotool("key", "Return")
        report = self.run_person(act)
        self.assertEqual(report["dialog"]["selected"], [8])
        self.assertEqual(report, run_scripted(["--select", "8"]))

    def test_shift_end_asks_and_enter_answers_yes(self):
        def act(origin, wait):
            self.click_row(origin, 5)
            xdotool("key", "shift+End")
            xdotool("key", "Return")   # OK: more than 50 colours, the question
            wait("02-alert-32559")
            xdotool("key", "Return")   # its first button, "Да"
        report = self.run_person(act)
        rows = len(report["dialog"]["rows"])
        self.assertEqual(report["dialog"]["selected"], list(range(5, rows + 1)))
        self.assertEqual([a["id"] for a in report["alerts"]], [32559])
        self.assertEqual(report, run_scripted(["--select", "5-%d" % rows, "--confirm", "yes"]))


def main():
    global ARGS, PALETTE
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True, help="the Windows build's bin folder")
    parser.add_argument("--source", required=True, help="the source tree")
    ARGS, rest = parser.parse_known_args()
    PALETTE = windows_path(os.path.join(ARGS.source, "palettes", "ral-classic.pal"))
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
