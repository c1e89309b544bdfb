#!/usr/bin/env python3
"""Writes the seed files of the converter's fuzz targets into fuzz/corpus/read_* and
fuzz/corpus/recognise: a few small ASE, ACO, SwatchBooker and Krita palettes covering each
colour model the readers know, one file of each line-based or table format, and for the
sniffing target each of them behind a byte that picks a wrong extension or none."""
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

def riff(colours, other_chunk=False):
    data = struct.pack("<HH", 0x0300, len(colours)) + b"".join(struct.pack("<4B", r, g, b, 0) for r, g, b in colours)
    chunks = (b"note" + struct.pack("<I", 3) + b"abc\0" if other_chunk else b"") + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"PAL " + chunks


def act(colours, trailer=None):
    table = b"".join(bytes(c) for c in colours) + bytes(3 * (256 - len(colours)))
    return table + (struct.pack(">HH", len(colours), trailer) if trailer is not None else b"")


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
    "read_jasc/colours.pal": b"JASC-PAL\r\n0100\r\n3\r\n255 0 0\r\n0 128 255 255\r\n1 2 3\r\n",
    "read_riff/colours.pal": riff([(255, 0, 0), (0, 0, 128), (1, 2, 3)], other_chunk=True),
    "read_act/counted.act": act([(255, 255, 255), (0, 64, 0)], trailer=1),
    "read_act/full.act": act([(i, 255 - i, i // 2) for i in range(256)]),
    "read_paintnet/colours.txt": b";paint.net Palette File\n;Palette Name: Seed\n;Colors: 3\nFF1D2B53\n801d2b54\n00ff00\n",
    "read_hex/colours.hex": b"#FF0000\n00ff80\n\n  #0000ff  \n",
    "read_kde/colours.colors": b"KDE RGB Palette\n# Web colours\n255 255 255\tWhite\n  0   0   0 Jet black\n",
    "read_plplot/cmap0.pal": b"3\n#000000\n#ff0000 1.0\n#0000FF 0.5\n",
    "read_plplot/cmap1.pal": b"v2 rgb\n2\n0.0 0.0 0.0 0.0 1.0 0\n1.0 1.0 1.0 1.0 1.0 0\n",
}
# The sniffing target's first byte picks the extension: 0 is .pal, the number of formats or more none.
OTHER_FORMATS = {
    "gimp.gpl": b"GIMP Palette\nName: Seed\n# made by hand\n255   0   0\tRed\n  0 128 255 Sky blue\n",
    "table.csv": b"Name,R,G,B\nRed,255,0,0\nBlue,0,0,255\n",
    "table.tsv": b"Name\tR\tG\tB\nRed\t255\t0\t0\n",
    "text.txt": b"#Seed\nRed\t255\t0\t0\n",
    "scribus.xml": b"<?xml version=\"1.0\"?>\n<SCRIBUSCOLORS Name=\"Seed\">\n<COLOR NAME=\"Red\" RGB=\"#ff0000\"/></SCRIBUSCOLORS>\n",
    "soc.soc": b"<?xml version=\"1.0\"?>\n<office:color-table><draw:color draw:name=\"Red\" draw:color=\"#ff0000\"/></office:color-table>\n",
    "json.txt": b"{\"colors\": [\"#ff0000\"]}\n",
}
for name, data in list(SEEDS.items()) + list(OTHER_FORMATS.items()):
    base = os.path.basename(name)
    SEEDS["recognise/pal-" + base] = bytes([0]) + data
    SEEDS["recognise/none-" + base] = bytes([255]) + data

for name, data in SEEDS.items():
    path = os.path.join(HERE, "corpus", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
