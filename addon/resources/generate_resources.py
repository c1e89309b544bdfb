#!/usr/bin/env python3
"""Turns tintaro-resources.json into the module's resources: for Windows an .rc file with the
blobs, bitmap and icon it names; or a C++ table of the same bytes (the Linux module, and programs
outside the host that need the module's texts).

Every byte layout of the module's resources is written here and nowhere else.
"""
import argparse
import json
import pathlib
import re
import struct
import sys

# Resource type names of the module's own kinds; the same as addon/host/HostResourceTable.h.
KIND_STRING_LIST = "TSTRLIST"
KIND_ALERT = "TALERT"
KIND_DIALOG = "TDIALOG"
KIND_DIALOG_HELP = "TDLGHELP"
KIND_MODULE_IDENTITY = "TMODID"
KIND_BUILD_STRINGS = "TBLDSTR"
KIND_BUILD_NUMBERS = "TBLDNUM"
# Standard types in the "#number" form that FindResourceExA also accepts; addon/resources/ModuleResources.h.
KIND_BITMAP = "#2"
KIND_ICON = "#3"
KIND_ICON_GROUP = "#14"

# The standard 16-colour Windows palette as (red, green, blue).
STANDARD_PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]


class SourceError(Exception):
    pass


class Resource:
    """One resource as Windows stores it."""

    def __init__(self, kind, number, data):
        self.kind, self.number, self.data = kind, number, data


# ---- Texts and numbers --------------------------------------------------------------------

def text(value, where):
    if "\0" in value:
        raise SourceError(f"{where}: {value!r} holds a NUL, which would end it early")
    try:
        return value.encode("cp1251") + b"\0"
    except UnicodeEncodeError as error:
        raise SourceError(f"{where}: {value!r} has no code page 1251 form ({error.reason})")


def u16(value):
    return struct.pack("<H", value)


def i16(value):
    return struct.pack("<h", value)


def u32(value):
    return struct.pack("<I", value)


def number(value):
    """Numbers may be written as JSON integers or as "0x..." texts."""
    return int(value, 0) if isinstance(value, str) else value


def with_facts(value, facts, where):
    """A text may name facts of the build, like "${version}"; the build knows them."""
    if not isinstance(value, str):
        return value

    def fact(match):
        if match.group(1) not in facts:
            raise SourceError(f"{where}: no build fact {match.group(1)!r} (known: {', '.join(sorted(facts))})")
        return str(facts[match.group(1)])
    return re.sub(r"\$\{(\w+)\}", fact, value)


def counted(body):
    return u32(len(body)) + body


def entries(section):
    return [(int(key), value) for key, value in section.items() if not key.startswith("_")]


# ---- The module's own kinds ---------------------------------------------------------------

def string_list(texts, where):
    return counted(b"".join(text(t, f"{where} string {k}") for k, t in enumerate(texts, 1)))


def alert(spec, where):
    texts = [spec["heading"], spec["message"], spec["third"]] + spec["buttons"]
    if len(spec["buttons"]) != 3:
        raise SourceError(f"{where}: an alert has three button labels")
    return counted(i16(spec["first"]) + b"".join(text(t, where) for t in texts))


def dialog_items(spec, kinds, where):
    for expected, item in enumerate(spec["items"], 1):
        if item["number"] != expected:
            raise SourceError(f"{where}: items must be numbered 1, 2, ... in order")
        if item["kind"] not in kinds:
            raise SourceError(f"{where}: item {expected} has unknown kind {item['kind']!r}")
        yield item, kinds[item["kind"]]


def dialog(spec, kinds, where):
    body = b"".join(u16(v) for v in spec["head"]) + text(spec["title"], where)
    body += u16(len(spec["items"]))
    for item, kind in dialog_items(spec, kinds, where):
        body += u16(item["number"]) + u16(kind["code"]) + u16(kind["hostValue"])
        body += b"".join(u16(item[k]) for k in ("x", "y", "width", "height"))
        body += b"".join(u16(v) for v in kind["after"])
        if kind["text"]:
            body += text(item["text"], f"{where} item {item['number']}")
        elif "text" in item:
            raise SourceError(f"{where}: item {item['number']} of its kind has no text")
    return counted(body)


def dialog_help(spec, kinds, where):
    """An item's anchor is its kind's word and its position among the items of that kind."""
    body = text(spec["helpAnchor"], where) + u16(len(spec["items"]))
    seen = {}
    for item, kind in dialog_items(spec, kinds, where):
        position = seen.get(item["kind"], 0)
        seen[item["kind"]] = position + 1
        body += u16(item["number"]) + text("", where) + text(f"{kind['helpWord']}_{position}", where)
    return counted(body)


def numbers32(values):
    return counted(b"".join(u32(number(v)) for v in values))


# ---- Pictures -----------------------------------------------------------------------------

def picture_rows(rows, where):
    if len(rows) != 16 or any(len(row) != 16 for row in rows):
        raise SourceError(f"{where}: a picture is 16 rows of 16 digits")
    try:
        return [[int(c, 16) for c in row] for row in rows]
    except ValueError:
        raise SourceError(f"{where}: picture digits are hexadecimal")


def info_header(width, height, bits, image_size, colours_used):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size, 0, 0,
                       colours_used, 0)


def palette(count):
    padded = STANDARD_PALETTE + [(0, 0, 0)] * (count - len(STANDARD_PALETTE))
    return b"".join(bytes((b, g, r, 0)) for r, g, b in padded)


def bitmap_dib(pixels):
    """16 by 16, 4 bits per pixel, rows bottom-up, each row padded to 4 bytes (8 already)."""
    rows = [bytes((row[i] << 4) | row[i + 1] for i in range(0, 16, 2)) for row in reversed(pixels)]
    bits = b"".join(rows)
    return info_header(16, 16, 4, len(bits), 16) + palette(16) + bits


def bitmap_file(dib):
    bits_offset = 14 + 40 + 16 * 4
    return b"BM" + struct.pack("<IHHI", 14 + len(dib), 0, 0, bits_offset) + dib


def scaled(pixels, size):
    factor = size // len(pixels)
    return [[pixels[y // factor][x // factor] for x in range(size)] for y in range(size)]


def icon_image(pixels, size, bits):
    """An icon image: header of twice the height, colour rows, then an all-opaque AND mask."""
    picture = scaled(pixels, size)
    if bits == 8:
        colour_rows = [bytes(row) for row in reversed(picture)]
        table = palette(256)
    elif bits == 32:
        colour_rows = [b"".join(bytes((*reversed(STANDARD_PALETTE[p]), 0xFF)) for p in row)
                       for row in reversed(picture)]
        table = b""
    else:
        raise SourceError(f"icon images have 8 or 32 bits per pixel, not {bits}")
    mask = bytes(((size + 31) // 32) * 4 * size)
    image = b"".join(colour_rows) + mask
    return info_header(size, 2 * size, bits, len(image), 0) + table + image


def icon_entry_fields(size, bits, byte_count):
    """What the icon file's directory and the group resource share for one image."""
    return struct.pack("<BBBBHHI", size % 256, size % 256, 0, 0, 1, bits, byte_count)


def icon_group(images, first_id):
    body = struct.pack("<HHH", 0, 1, len(images))
    for index, (size, bits, image) in enumerate(images):
        body += icon_entry_fields(size, bits, len(image)) + u16(first_id + index)
    return body


def icon_file(images):
    head = struct.pack("<HHH", 0, 1, len(images))
    offset = len(head) + 16 * len(images)
    directory = b""
    for size, bits, image in images:
        directory += icon_entry_fields(size, bits, len(image)) + u32(offset)
        offset += len(image)
    return head + directory + b"".join(image for _, _, image in images)


# ---- The whole source ---------------------------------------------------------------------

class Module:
    """The module's resources: its own kinds, bitmaps and icon groups."""

    def __init__(self, source, facts):
        kinds = source["dialogItemKinds"]
        own = []
        for n, texts in entries(source["stringLists"]):
            own.append(Resource(KIND_STRING_LIST, n, string_list(texts, f"string list {n}")))
        for n, spec in entries(source["alerts"]):
            own.append(Resource(KIND_ALERT, n, alert(spec, f"alert {n}")))
        for n, spec in entries(source["dialogs"]):
            own.append(Resource(KIND_DIALOG, n, dialog(spec, kinds, f"dialog {n}")))
            own.append(Resource(KIND_DIALOG_HELP, n, dialog_help(spec, kinds, f"dialog {n}")))
        for n, values in entries(source["moduleIdentities"]):
            own.append(Resource(KIND_MODULE_IDENTITY, n, numbers32(values)))
        for n, texts in entries(source["buildStrings"]):
            where = f"build strings {n}"
            own.append(Resource(KIND_BUILD_STRINGS, n,
                                string_list([with_facts(t, facts, where) for t in texts], where)))
        for n, values in entries(source["buildNumbers"]):
            where = f"build numbers {n}"
            own.append(Resource(KIND_BUILD_NUMBERS, n,
                                numbers32([with_facts(v, facts, where) for v in values])))
        self.own = own

        pictures = {str(n): picture_rows(rows, f"bitmap {n}") for n, rows in entries(source["bitmaps"])}
        self.bitmaps = [(int(n), bitmap_dib(p)) for n, p in pictures.items()]
        self.icon_groups = []
        for n, spec in entries(source["iconGroups"]):
            if spec["picture"] not in pictures:
                raise SourceError(f"icon group {n}: no bitmap {spec['picture']} to draw from")
            images = [(image["size"], image["bitsPerPixel"],
                       icon_image(pictures[spec["picture"]], image["size"], image["bitsPerPixel"]))
                      for image in spec["images"]]
            self.icon_groups.append((n, images))


def file_name(kind, number, extension):
    return f"{kind.strip('#').lower()}_{number}.{extension}"


def write_windows(module, out_dir):
    """windres numbers the icon images 1, 2, ... itself, in the order the .rc names them."""
    lines = ["// Generated by generate_resources.py from tintaro-resources.json; edit that file.",
             "LANGUAGE 0x09, 0x01", ""]

    def emit(rc_type, number, name, data):
        path = out_dir / name
        path.write_bytes(data)
        lines.append(f'{number} {rc_type} "{path.as_posix()}"')

    for r in module.own:
        emit(r.kind, r.number, file_name(r.kind, r.number, "bin"), r.data)
    for n, dib in module.bitmaps:
        emit("BITMAP", n, f"bitmap_{n}.bmp", bitmap_file(dib))
    for n, images in module.icon_groups:
        emit("ICON", n, f"icon_{n}.ico", icon_file(images))
    (out_dir / "TintaroResources.rc").write_text("\n".join(lines) + "\n", encoding="ascii")


def table_resources(module):
    """The same resources as Windows holds them, icon images numbered as windres numbers them."""
    resources = list(module.own)
    resources += [Resource(KIND_BITMAP, n, dib) for n, dib in module.bitmaps]
    next_icon = 1
    for n, images in module.icon_groups:
        resources.append(Resource(KIND_ICON_GROUP, n, icon_group(images, next_icon)))
        for _, _, image in images:
            resources.append(Resource(KIND_ICON, next_icon, image))
            next_icon += 1
    return resources


def c_bytes(data):
    return ",\n".join("    " + ", ".join(f"0x{b:02X}" for b in data[i:i + 16])
                      for i in range(0, len(data), 16))


def write_table(module, out_dir):
    resources = table_resources(module)
    out = ["// Generated by generate_resources.py from tintaro-resources.json; edit that file.",
           "// The module's resources as one table: the Linux module exports it, programs outside the",
           "// host that need the module's texts compile it in.",
           '#include "addon/resources/ModuleResources.h"', "", "namespace {", ""]
    for i, r in enumerate(resources):
        out += [f"// {r.kind} {r.number}", f"const uint8_t kData{i}[] = {{", c_bytes(r.data), "};", ""]
    out.append("const HostResourceEntry kEntries[] = {")
    out += [f'    {{"{r.kind}", {r.number}, kResourceLanguage, kData{i}, sizeof kData{i}}},'
            for i, r in enumerate(resources)]
    out += ["};", "", "}  // namespace", "",
            'extern "C" const HostResourceTable HostModuleResources = {',
            "    sizeof kEntries / sizeof kEntries[0], kEntries};", ""]
    (out_dir / "TintaroResources.cpp").write_text("\n".join(out), encoding="ascii")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=pathlib.Path)
    parser.add_argument("--form", choices=("windows", "table"), required=True)
    parser.add_argument("--facts", type=pathlib.Path, required=True,
                        help="JSON object of the build's facts (version, platform, build type)")
    parser.add_argument("--out", type=pathlib.Path, required=True)
    args = parser.parse_args()
    try:
        facts = json.loads(args.facts.read_text(encoding="utf-8"))
        module = Module(json.loads(args.source.read_text(encoding="utf-8")), facts)
    except KeyError as error:
        sys.exit(f"{args.source}: missing entry {error}")
    except (SourceError, ValueError, struct.error) as error:
        sys.exit(f"{args.source}: {error}")
    args.out.mkdir(parents=True, exist_ok=True)
    (write_windows if args.form == "windows" else write_table)(module, args.out.resolve())


if __name__ == "__main__":
    main()
