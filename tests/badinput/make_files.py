#!/usr/bin/env python3
"""Writes the malformed colour files of files/ from the plain lines below: each line is
scrambled on its own (key 0xB5, mask 0x3C) and the stored lines are joined by the break
each file asks for. Run it again only when a file is added; the files are committed."""
import os

KEY = 0xB5
MASK = 0x3C
HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "files")


def scrambled(text):
    """The stored form of one line: each byte takes the masked bits of its successor (the
    last one those of the first), then every byte is XORed with the key."""
    plain = text.encode("cp1251")
    stored = bytes(((plain[i] & ~MASK) | (plain[(i + 1) % len(plain)] & MASK)) ^ KEY
                   for i in range(len(plain)))
    if b"\0" in stored or b"\r" in stored:
        raise ValueError("%r cannot be stored as one line" % text)
    return stored


def lines(*texts, brk=b"\r\n"):
    return brk.join(scrambled(t) if isinstance(t, str) else t for t in texts)


GOOD = "RAL 1000\t190\t189\t127"
NAME31 = "N31 abcdefghijklmnopqrstuvwxyz1"
NAME40 = "N40 abcdefghijklmnopqrstuvwxyz0123456789"
assert len(NAME31) == 31 and len(NAME40) == 40

FILES = {
    "no-tab.pal": lines("#Без табуляции", GOOD, "RAL 1001 190 189 127"),
    "syntax-error.pal": lines("#A broken palette.", "RAL 1000 Green beige\t190\t189\t127", "",
                              "RAL 1001 Beige 194 176 120", "RAL 1002 Sand yellow\t198\t166\t100"),
    "line-1024.pal": lines(GOOD, "RAL 1001\t1\t2\t3".ljust(1024)),
    "line-1023.pal": lines(GOOD.ljust(1023)),
    "two-numbers.pal": lines(GOOD, "RAL 1001\t1\t2"),
    "letters-for-numbers.pal": lines(GOOD, "RAL 1001\tx\ty\tz"),
    "text-only.pal": lines("#Первая строка", "!Вторая строка"),
    "empty.pal": b"",
    "nul-tails.pal": lines(scrambled(GOOD) + b"\0junk\tno tab",
                           scrambled("RAL 3020\t204\t6\t5") + b"\0\0\0"),
    "nul-line-counts.pal": lines(GOOD, b"\0" + scrambled("RAL 1001"), "RAL 1002 no tab"),
    "bare-lf.pal": lines(GOOD + "\nRAL 3020\t204\t6\t5"),
    "cr-breaks.pal": lines(GOOD, "RAL 3020\t204\t6\t5", "RAL 6018\t87\t166\t57", brk=b"\r"),
    "crlf-breaks.pal": lines(GOOD, "RAL 3020\t204\t6\t5", "RAL 6018\t87\t166\t57"),
    "mixed-breaks.pal": scrambled(GOOD) + b"\r\n\r" + scrambled("#text") + b"\r" + scrambled("RAL 1001 1 2 3"),
    "numbers-out-of-range.pal": lines("RAL 1000\t-5\t300\t256", "RAL 1001\t2147483647\t0\t-2147483648"),
    "long-names.pal": lines(NAME31 + "\t1\t2\t3", NAME40 + "\t4\t5\t6"),
}

if __name__ == "__main__":
    os.makedirs(HERE, exist_ok=True)
    for name, data in FILES.items():
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(data)
