#!/usr/bin/env python3
"""Every message the guides quote is one the programs print. A message is a line of section 5
indented by two spaces (an alert of the add-on, a warning or error of the palette tool), or a
quoted text anywhere else in the guides («...» in Russian, "..." in English). Its placeholders
(N, NAME, ИМЯ, numbers, a channel's letter, "line 7", "..." and quoted example values) split it into fragments, and all its
fragments must stand in the texts of one source: the string literals of one C++ file of the
programs, the module's resources, or a bundled palette or its README (what the programs show
of a palette). The few quoted texts that are no message are listed below with the reason.

    test_guide_messages.py [SOURCE]
"""
import json
import pathlib
import re
import sys
import unittest

SOURCE = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
GUIDES = {"ru": SOURCE / "package/guide/ru.txt", "en": SOURCE / "package/guide/en.txt"}
QUOTES = {"ru": re.compile(r"«([^»]+)»"), "en": re.compile(r'"([^"]+)"')}
# Quoted texts that are not the programs' words.
NOT_MESSAGES = {
    "Документы": "Windows' own folder, where the guide suggests unpacking",
    "RAL Белый": "a name the guide suggests instead of one the add-on would not read as a colour",
    "Белый": "the name the guide advises against",
    "Сохранить как": "Notepad's command (Save as)",
    ";": "the separator a command line gives, quoted since cmd would split the line at it",
}
# Values: quoted examples, "...", counts, a channel's letter and a place ("line 7").
PLACEHOLDER = re.compile(r'"[^"]*"|\.\.\.|\b(?:line|entry) \d+|\b(?:N|M|NAME|ИМЯ|R|G|B)\b|\d+')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def cpp_texts(path):
    """The string literals of a C++ file, adjacent ones joined as the compiler joins them."""
    code = re.sub(r'"\s*\n\s*"', "", path.read_text(encoding="utf-8"))
    return [re.sub(r"\\(.)", r"\1", text) for text in LITERAL.findall(code)]


def json_texts(value):
    if isinstance(value, str):
        return [value]
    items = value.values() if isinstance(value, dict) else value if isinstance(value, list) else []
    return [text for item in items for text in json_texts(item)]


def sources():
    """{source name: its texts}."""
    found = {}
    for folder in ("addon", "common", "standin", "tools", "hostlib"):
        for path in sorted((SOURCE / folder).rglob("*")):
            if path.suffix in (".cpp", ".h"):
                found[str(path.relative_to(SOURCE))] = cpp_texts(path)
    resources = SOURCE / "addon/resources/tintaro-resources.json"
    found["module resources"] = json_texts(json.loads(resources.read_text(encoding="utf-8")))
    for path in sorted((SOURCE / "palettes").glob("*.txt")):
        found[str(path.relative_to(SOURCE))] = path.read_text(encoding="utf-8").splitlines()
    return found


def quoted_messages(language):
    """(line number, message) of every message the guide quotes."""
    messages = []
    in_warnings = False
    for number, line in enumerate(GUIDES[language].read_text(encoding="utf-8").splitlines(), 1):
        if re.match(r"^\d\. ", line):
            in_warnings = line.startswith("5. ")
        if in_warnings and re.match(r"^  \S", line):
            text = line.strip()
            if text[:1] in "«\"" and text[-1:] in "»\"":
                text = text[1:-1]
            messages.append((number, text))
            continue
        if line.startswith("    palette "):  # a command, whose quotes hold paths
            continue
        messages += [(number, text) for text in QUOTES[language].findall(line) if text not in NOT_MESSAGES]
    return messages


def fragments(message):
    parts = [part.strip(" \t:;,.()—") for part in PLACEHOLDER.split(message)]
    return [part for part in parts if len(part) >= 3 or part == message.strip()]


class GuideMessagesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sources = sources()

    def printed(self, message):
        wanted = fragments(message)
        return any(all(any(part in text for text in texts) for part in wanted) for texts in self.sources.values())

    def test_every_quoted_message_is_printed_by_the_programs(self):
        for language in GUIDES:
            messages = quoted_messages(language)
            self.assertGreater(len(messages), 30, language)  # the warnings of section 5 at least
            for number, message in messages:
                with self.subTest(guide=language, line=number, message=message):
                    self.assertTrue(fragments(message), message)
                    self.assertTrue(self.printed(message), f"guide/{language}.txt:{number}: no program prints {message!r}")

    def test_a_message_no_program_prints_is_found_out(self):
        self.assertFalse(self.printed("colour line without a TAB: the add-on crashes here"))
        self.assertFalse(self.printed("Не могу записать в файл \"ИМЯ\"."))
        self.assertTrue(self.printed("Не могу прочитать из файла \"ИМЯ\"."))


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=1)
