#!/usr/bin/env python3
"""Writes the seed files of the converter's fuzz targets into fuzz/corpus/read_*: a few small
ASE, ACO, SwatchBooker and Krita palettes covering each colour model the readers know."""
import io
import os
import struct
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))


def utf16(name):
    return name.encode("utf-16-be") + b"\0\0"


def ase(entries, group=None):
    blocks = []
    if group:
        body = struct.pack(">H", len(group) + 1) + utf16(group)
        blocks.append(struct.pack(">HI", 0xC001, len(body)) + body)
    for name, model, values in entries:
        body = struct.pack(">H", len(name) + 1) + utf16(name) + model.encode() + struct.pack(">%df" % len(values), *values)
        body += struct.pack(">H", 2)
        blocks.append(struct.pack(">HI", 1, len(body)) + body)
    if group:
        blocks.append(struct.pack(">HI", 0xC002, 0))
    return b"ASEF" + struct.pack(">HHI", 1, 0, len(blocks)) + b"".join(blocks)


def aco(entries, names=True):
    out = struct.pack(">HH", 1, len(entries)) + b"".join(struct.pack(">5H", s, *w) for _, s, w in entries)
    if names:
        out += struct.pack(">HH", 2, len(entries))
        for name, s, w in entries:
            out += struct.pack(">5H", s, *w) + struct.pack(">I", len(name) + 1) + utf16(name)
    return out


def zipped(member, text):
    data = io.BytesIO()
    with zipfile.ZipFile(data, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr(member, text)
    return data.getvalue()


SWATCHBOOK = """<?xml version="1.0" encoding="UTF-8"?>
<SwatchBook version="0.7" xmlns:dc="http://purl.org/dc/elements/1.1/">
  <metadata><dc:title>Seed</dc:title><dc:description>Seed book</dc:description></metadata>
  <materials>
    <color><metadata><dc:identifier>RAL 1000 </dc:identifier></metadata><values model="Lab">76 -0.4 23.6</values></color>
    <color><metadata><dc:identifier>c</dc:identifier><dc:title>Cyan</dc:title></metadata><values model="CMYK">1 0 0 0</values></color>
    <color><metadata><dc:identifier>r</dc:identifier></metadata><values model="RGB">1 0.5 0</values></color>
    <color><metadata><dc:identifier>h</dc:identifier></metadata><values model="HSV">0.3 1 1</values></color>
    <color><metadata><dc:identifier>g</dc:identifier></metadata><values model="GRAY">0.5</values></color>
  </materials>
  <book><swatch material="c"/><group><swatch material="RAL 1000 "/></group><swatch material="r"/><swatch material="h"/><swatch material="g"/></book>
</SwatchBook>
"""

COLORSET = """<?xml version="1.0" encoding="UTF-8"?>
<Colorset version="1.0" name="Seed" comment="Seed set" columns="4">
 <ColorSetEntry name="Red" bitdepth="U8"><sRGB r="1" g="0" b="0"/><Position row="0" column="0"/></ColorSetEntry>
 <Group name="G" rows="1"><ColorSetEntry name="L"><Lab L="50" a="20" b="-30" space="x"/></ColorSetEntry></Group>
 <ColorSetEntry name="K"><CMYK c="0" m="0" y="0" k="1" space="y"/></ColorSetEntry>
 <ColorSetEntry name="Gy"><Gray g="0.25" space="z"/></ColorSetEntry>
</Colorset>
"""

SEEDS = {
    "read_ase/models.ase": ase([("Red", "RGB ", [1, 0, 0]), ("Ink", "CMYK", [0.1, 0.2, 0.3, 0.4]),
                                 ("Lab", "LAB ", [0.5, 10, -20]), ("Grey", "Gray", [0.5]), ("", "RGB ", [0, 0, 1])],
                                group="Group"),
    "read_aco/models.aco": aco([("Red", 0, (65535, 0, 0, 0)), ("Hue", 1, (30000, 65535, 65535, 0)),
                                 ("Ink", 2, (0, 65535, 32768, 65535)), ("Lab", 7, (5000, 64536, 2000, 0)),
                                 ("Grey", 8, (2500, 0, 0, 0)), ("Wide", 9, (10000, 0, 5000, 0))]),
    "read_aco/version-1.aco": aco([("", 0, (1, 2, 3, 0))], names=False),
    "read_sbz/book.sbz": zipped("swatchbook.xml", SWATCHBOOK),
    "read_kpl/set.kpl": zipped("colorset.xml", COLORSET),
}

for name, data in SEEDS.items():
    path = os.path.join(HERE, "corpus", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
