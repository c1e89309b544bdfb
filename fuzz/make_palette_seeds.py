#!/usr/bin/env python3
"""Writes the seed files of the converter's fuzz targets into fuzz/corpus/read_*: a few small
palettes of every format the converter reads, covering each colour model and each form of
value the readers know (the colour file seeds are the reader's own, copied); for the
sniffing target (fuzz/corpus/recognise) each of them behind a byte that picks a wrong
extension or none; and small attribute databases into fuzz/corpus/attribute_database."""
import io
import os
import shutil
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

GPL = """GIMP Palette
Name: Seed set
Columns: 4
#
# made by hand
255   0   0\tRed
  0 128 255 Sky blue 
\t\t1 2 3
"""

SOC = """<?xml version="1.0" encoding="UTF-8"?>
<office:color-table xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
    xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0">
  <draw:color draw:name="Chart 1" draw:color="#004586"/>
  <draw:color draw:name="Белый" draw:color="#ffffff"/>
</office:color-table>
"""

SCRIBUS = """<?xml version="1.0" encoding="UTF-8"?>
<SCRIBUSCOLORS Name="Kit">
 <COLOR NAME=" Hex" RGB="#ff8000"/>
 <COLOR NAME="Ink" CMYK="#00ff0080" Spot="0"/>
 <COLOR NAME="Exact" SPACE="CMYK" C="0" M="10" Y="20" K="1"/>
 <COLOR NAME="Screen" SPACE="RGB" R="10" G="20" B="30"/>
 <COLOR NAME="L" SPACE="Lab" L="40" A="1" B="-2"/>
</SCRIBUSCOLORS>
"""

DATABASE = """{"format": "Tintaro attribute database", "version": 1, "attributes": [
  {"type": 4, "name": "Fill 0"},
  {"type": 6, "index": 0, "name": "Red", "surfaceRgb": [1.0, 0.0, 0.0], "specularRgb": [0.5, 0.25, -0.0], "fillIndex": 0},
  {"type": 6, "name": "\u0411\u0435\u043b\u044b\u0439"},
  {"type": 6, "bytes": "%s"}
]}
"""

SEEDS.update({
    "read_gpl/set.gpl": GPL.encode(),
    "read_soc/table.soc": SOC.encode(),
    "read_scribus/kit.xml": SCRIBUS.encode(),
    "read_csv/rgb.csv": "\ufeffCode,Name,Red,Green,Blue\r\n1,\"Dark, \"\"deep\"\" red\",128,0,0\r\n\r\n2,Plain,0,0.5,255\r\n".encode(),
    "read_csv/hex.csv": b"name;hex\nOne;#0000FF\nTwo;00ff00\n",
    "read_tsv/rgb.tsv": b"R\tG\tB\tName\n1\t2\t3\tFirst one\n",
    "read_tsv/hex.tsv": b"title\thtml\nA\t#102030\n\"B\"\"\"\t#ABCDEF\n",
    "read_csv/russian-1251.csv": "Название;R;G;B\r\nКрасный;255;0;0\r\n".encode("cp1251"),
    "read_csv/russian-tabs.csv": "ИМЯ\tЦвет\nЗелёный\t#00ff00\n".encode(),
    "read_tsv/russian-semicolons.tsv": "Имя;Красный;Зеленый;Синий\n\"Синий; тёмный\";0;0;128\n".encode(),
    "read_text/palette.txt": "#Palette\n\nRed\t255\t0\t0\n;Note\nBlue 2\t0 0\t255 ignored\n#Синий\n".encode(),
    "attribute_database/small.json": (DATABASE % ("06000000" "0200" "0000" "4772" + "00" * 222)).encode(),
    "attribute_database/empty.json": b'{"format": "Tintaro attribute database", "version": 1, "attributes": []}',
})
# Our colour file through the converter starts from the reader's own seeds.
for seed in ("basic.pal", "cyrillic-text.pal", "odd-numbers.pal", "long-name.pal"):
    os.makedirs(os.path.join(HERE, "corpus", "read_pal"), exist_ok=True)
    shutil.copyfile(os.path.join(HERE, "corpus", "parse_color_file", seed), os.path.join(HERE, "corpus", "read_pal", seed))

for name, data in SEEDS.items():
    path = os.path.join(HERE, "corpus", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
