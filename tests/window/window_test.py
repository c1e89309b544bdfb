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
import threading
import time
import unittest

from PIL import Image

ARGS = None
PALETTE = None
# Each shown window is told on standard error with its place on the screen.
WINDOW_LINE = re.compile(
    r"^window (?P<name>\S+): frame (?P<fx>-?\d+),(?P<fy>-?\d+) (?P<fw>\d+)x(?P<fh>\d+), "
    r"client (?P<cx>-?\d+),(?P<cy>-?\d+) (?P<cw>\d+)x(?P<ch>\d+), shown after (?P<ms>[\d.]+) ms$")

# The selection dialog's list box as its layout places it (item 6), its rows 20 pixels high
# inside the sunken edge of two pixels a dialog gives it.
LIST_X, LIST_Y, LIST_WIDTH, LIST_HEIGHT, ROW_HEIGHT, BORDER = 20, 49, 260, 284, 20, 2
# The swatch column's middle, the name column's start, and a point within the names.
SWATCH_MIDDLE_X, NAME_COLUMN_X, NAME_X = 26, 52, 120
# The heading (item 3) and the information text (item 7): x, y, width, height.
HEADING, INFORMATION = (20, 6, 270, 16), (20, 341, 260, 69)
SCROLL_BAR = 20
# The alert window's layout: margins, the icon's size, the button size and the gap between buttons.
ALERT_MARGIN, ICON_SIZE, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_GAP = 16, 32, 85, 24, 10
# Where the Open dialog lists its first file, in its client area.
FIRST_FILE = (150, 43)
# The desktop each run of this test gets.
DESKTOP_WIDTH, DESKTOP_HEIGHT = 800, 600
# A palette without text lines, whose third name (in name order) is wider than its column.
SHORT_AND_LONG_NAMES = ("RAL 1 White\t250\t250\t250\nShort\t200\t0\t0\n"
                        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\t10\t20\t30\n")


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
    return [wine_run(), "explorer", "/desktop=tintaro-test-%d,%dx%d" % (os.getpid(), DESKTOP_WIDTH, DESKTOP_HEIGHT),
            host()] + args


def encode_palette(text, folder, name):
    """A colour file made by the palette tool from `text`, as a Windows path."""
    source = os.path.join(folder, name + ".txt")
    with open(source, "w", encoding="utf-8") as out:
        out.write(text)
    target = os.path.join(folder, name)
    subprocess.run([wine_run(), os.path.join(ARGS.bin, "palette.exe"), "encode", windows_path(source),
                    windows_path(target)], capture_output=True, timeout=120, check=True)
    return windows_path(target)


def run_scripted(args, palette=None):
    done = subprocess.run([wine_run(), host(), "import", palette or PALETTE, "--json"] + args,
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
    ("no information text", ["--select", "1"], ["01-dialog"]),
]
# The outcomes that import another palette than the bundled one.
OTHER_PALETTES = {"no information text": SHORT_AND_LONG_NAMES}


class WindowOutcomes(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.results = {}
        cls.folder = tempfile.mkdtemp(prefix="tintaro-windows-")
        for number, (name, options, _) in enumerate(OUTCOMES):
            shots = os.path.join(cls.folder, str(number))
            palette = (encode_palette(OTHER_PALETTES[name], cls.folder, "palette-%d.pal" % number)
                       if name in OTHER_PALETTES else PALETTE)
            file = [] if "--cancel-file" in options else [palette]
            report, windows = run_window(file + options, shots)
            cls.results[name] = (run_scripted(options, palette), report, windows, shots)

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
        visible = 14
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
                message_left = ALERT_MARGIN + ICON_SIZE + ALERT_MARGIN
                text = picture.crop((dx + message_left, dy + ALERT_MARGIN, dx + width - ALERT_MARGIN,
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

    def test_without_information_text_the_information_item_shows_nothing(self):
        # Not the dialog template's placeholder: the add-on's empty text replaces it.
        _, _, windows, shots = self.results["no information text"]
        picture = picture_of(shots, windows[0], "L")
        dx, dy = client_offset(windows[0])
        x, y, width, height = INFORMATION
        area = picture.crop((dx + x + 2, dy + y + 2, dx + x + width - SCROLL_BAR, dy + y + height - 2))
        self.assertEqual(len(set(area.getdata())), 1, "text in the information item")

    def test_the_list_shows_fourteen_rows_and_nothing_of_a_fifteenth(self):
        _, report, windows, shots = self.results["ok with a selection"]
        picture = picture_of(shots, windows[0], "RGB")
        dx, dy = client_offset(windows[0])
        x = dx + LIST_X + BORDER + SWATCH_MIDDLE_X
        top = dy + LIST_Y + BORDER
        rows = report["dialog"]["rows"]
        # Row 14's swatch reaches down to its last lines, and right below row 14 the edge
        # begins: neither row 15's swatch nor the list's white shows there.
        self.assertEqual(picture.getpixel((x, top + 14 * ROW_HEIGHT - 5)), hex_colour(rows[13]["swatch"]))
        edge = picture.getpixel((x, top + 14 * ROW_HEIGHT))
        self.assertEqual(picture.getpixel((x + 100, top + 14 * ROW_HEIGHT)), edge)
        self.assertNotIn(edge, (hex_colour(rows[14]["swatch"]), (255, 255, 255)))

    def test_the_open_dialog_is_centred_on_the_desktop_it_has_no_owner_on(self):
        _, _, windows, _ = self.results["file dialog cancelled"]
        frame = windows[0]
        self.assertLessEqual(abs(int(frame["fx"]) + int(frame["fw"]) // 2 - DESKTOP_WIDTH // 2), 1)
        self.assertLessEqual(abs(int(frame["fy"]) + int(frame["fh"]) // 2 - DESKTOP_HEIGHT // 2), 1)

    def test_each_alert_shows_its_icon_a_question_the_blue_mark_a_warning_the_yellow_sign(self):
        blue = lambda p: p[2] > 150 and p[2] > p[0] + 60
        yellow = lambda p: p[0] > 200 and p[1] > 150 and p[2] < 100
        for name, shows, lacks in (("more than 50, no", blue, yellow), ("nothing selected", yellow, blue)):
            with self.subTest(name):
                _, _, windows, shots = self.results[name]
                picture = picture_of(shots, windows[1], "RGB")
                dx, dy = client_offset(windows[1])
                icon = list(picture.crop((dx + ALERT_MARGIN, dy + ALERT_MARGIN, dx + ALERT_MARGIN + ICON_SIZE,
                                          dy + ALERT_MARGIN + ICON_SIZE)).getdata())
                self.assertGreater(sum(map(shows, icon)), 50)
                self.assertEqual(sum(map(lacks, icon)), 0)

    def test_the_close_box_shows_a_cross_not_a_letter(self):
        # Its glyph comes from the symbol font Marlett; without it Wine draws the letter "r",
        # which is not the same mirrored. The box lies at the caption's right end.
        _, _, windows, shots = self.results["ok with a selection"]
        picture = picture_of(shots, windows[0], "L")
        dx, dy = client_offset(windows[0])
        width = int(windows[0]["fw"])
        box = picture.crop((width - dx - 22, dx, width - dx, dy))
        dark = {(x, y) for x in range(box.width) for y in range(box.height) if box.getpixel((x, y)) < 60}
        self.assertGreater(len(dark), 10)
        left, right = min(x for x, _ in dark), max(x for x, _ in dark)
        self.assertEqual(dark, {(left + right - x, y) for x, y in dark})


def xdotool(*args):
    return subprocess.run(["xdotool"] + [str(a) for a in args], capture_output=True, text=True,
                          check=True, timeout=30).stdout


class PersonsInput(unittest.TestCase):
    """A person's mouse and keys, sent by xdotool to the places the host reports."""

    def run_person(self, act, file=True, first="01-dialog", palette=None, folder=None):
        """Runs an import for a person, in `folder` when given; `act(origin, wait)` acts once the
        window `first` is shown, whose client area starts at `origin` on the X screen, and can
        wait for a later window, which it is given."""
        process = subprocess.Popen(desktop_command(["import"] + ([palette or PALETTE] if file else []) +
                                                   ["--window", "--json"]),
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, cwd=folder)

        def wait(name):
            while True:
                line = process.stderr.readline()
                self.assertNotEqual(line, "", "%s was never shown" % name)
                shown = WINDOW_LINE.match(line)
                if shown and shown["name"] == name:
                    return shown.groupdict()

        # A window that never comes ends the run, and so the wait for it, instead of the suite.
        deadline = threading.Timer(90, process.kill)
        deadline.start()
        try:
            window = wait(first)
            # The Wine desktop is one X window; the dialog's screen coordinates are inside it.
            desktop = xdotool("search", "--sync", "--onlyvisible", "--classname", "explorer.exe").split()[0]
            geometry = dict(re.findall(r"(\w+)=(-?\d+)", xdotool("getwindowgeometry", "--shell", desktop)))
            act((int(geometry["X"]) + int(window["cx"]), int(geometry["Y"]) + int(window["cy"])), wait)
            out, _ = process.communicate(timeout=60)
        finally:
            deadline.cancel()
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

    def test_typing_searches_by_the_prefix_typed_within_a_second(self):
        names = [row["name"] for row in run_scripted([])["dialog"]["rows"]]

        def first_from(row, prefix):  # 1-based, searching rows `row`.. in turn
            order = list(range(row, len(names) + 1)) + list(range(1, row))
            return next(r for r in order if names[r - 1].upper().startswith(prefix.upper()))

        # (what is typed, each part within a second, parts apart by more, the row it selects):
        # one prefix is searched from the caret's row; a first character after a pause, from
        # the row after it.
        after_ral_70 = first_from(5, "RAL 70")
        for parts, expected in ((["ral 70"], after_ral_70),
                                (["ral 9"], first_from(5, "RAL 9")),
                                (["ral 70", "r"], after_ral_70 + 1)):
            with self.subTest(parts=parts):
                def act(origin, _):
                    self.click_row(origin, 5)
                    for number, part in enumerate(parts):
                        if number > 0:
                            time.sleep(1.5)
                        xdotool("type", "--delay", "50", part)
                    xdotool("key", "Return")
                report = self.run_person(act)
                self.assertEqual(report["dialog"]["selected"], [expected])

    def test_a_name_cut_by_its_column_shows_whole_in_a_tool_tip(self):
        folder = tempfile.mkdtemp(prefix="tintaro-tips-")
        self.addCleanup(shutil.rmtree, folder)
        palette = encode_palette(SHORT_AND_LONG_NAMES, folder, "names.pal")
        tips = []

        def act(origin, wait):
            # A name that fits shows no tip: pointed at first, long enough for one to show.
            xdotool("mousemove", *self.row_point(origin, 2))
            time.sleep(1.5)
            xdotool("mousemove", *self.row_point(origin, 3))
            tips.append(wait("02-tip"))
            xdotool("key", "Escape")
        report = self.run_person(act, palette=palette)
        self.assertEqual(report["dialog"]["response"], "cancel")
        # The first tip shown is the cut name's: wider than its column, as its whole text is.
        self.assertGreater(int(tips[0]["fw"]), LIST_WIDTH - NAME_COLUMN_X)

    def test_the_open_dialog_lists_every_file_under_all_files(self):
        # A folder holding one colour file that is not named *.pal: the add-on's type lists
        # nothing there, all files list it first, and a double click opens it.
        folder = tempfile.mkdtemp(prefix="tintaro-open-")
        self.addCleanup(shutil.rmtree, folder)
        encode_palette(SHORT_AND_LONG_NAMES, folder, "colours.dat")
        os.remove(os.path.join(folder, "colours.dat.txt"))

        def act(origin, wait):
            # The dialog opens in the folder last used: the folder's name in the file name
            # field takes it there.
            xdotool("type", "--delay", "20", windows_path(folder))
            xdotool("key", "Return")
            time.sleep(1)
            xdotool("key", "alt+t")      # to "Files of type"
            xdotool("key", "Down")       # its second entry, «Все файлы (*.*)»
            time.sleep(1)
            xdotool("mousemove", origin[0] + FIRST_FILE[0], origin[1] + FIRST_FILE[1])
            xdotool("click", "--repeat", "2", "--delay", "80", 1)
            wait("02-dialog")
            xdotool("key", "Return")
        report = self.run_person(act, file=False, first="01-file", folder=folder)
        self.assertEqual(report, run_scripted([], windows_path(os.path.join(folder, "colours.dat"))))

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
    # The prefix as the scripts make it, with the fonts the windows' frames are drawn with.
    subprocess.run(["bash", "-c", 'source "$0/scripts/lib.sh" && wine_ready', ARGS.source], check=True, timeout=600)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
