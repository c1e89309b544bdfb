#!/usr/bin/env python3
"""Checks the sources' includes and the build's target graph against the table of allowed
folder edges in docs/layers.md; prints every include (file and line) and every link (target)
that goes against it, and fails when there is one."""
import argparse
import json
import os
import pathlib
import re
import sys

SOURCE_SUFFIXES = {".c", ".cc", ".cpp", ".h", ".hpp", ".inc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
ROW = re.compile(r"^\|\s*`([^`]+)`\s*\|([^|]*)\|")
HELPERS = "cmake"  # targets defined at the top of the tree: usable from every folder
EVERY = "every folder"


class TableError(Exception):
    pass


def read_table(path):
    """{folder: set of folders it may use}; None means every folder."""
    table = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = ROW.match(line)
        if not match:
            continue
        folder, uses = match.group(1), match.group(2).strip()
        if folder in table:
            raise TableError(f"{path}:{number}: {folder} has a second row")
        table[folder] = None if uses == EVERY else set(re.findall(r"`([^`]+)`", uses))
    if not table:
        raise TableError(f"{path}: no table of folders")
    for folder, uses in table.items():
        for used in uses or ():
            if used not in table:
                raise TableError(f"{path}: {folder} may use {used}, which has no row")
    return table


def folder_of(relative, table):
    """The longest folder of the table that holds `relative` (a path with / separators)."""
    best = None
    for folder in table:
        if relative == folder or relative.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def allowed(table, user, used):
    if used == user or used == HELPERS:
        return True
    uses = table[user]
    return uses is None or used in uses


def source_files(root, skip):
    for dirpath, dirnames, filenames in os.walk(root):
        here = pathlib.Path(dirpath)
        dirnames[:] = sorted(d for d in dirnames
                             if not d.startswith(".") and (here / d).resolve() not in skip)
        for name in sorted(filenames):
            if pathlib.Path(name).suffix in SOURCE_SUFFIXES:
                yield here / name


def resolve_include(root, source, name):
    """The included file as a path relative to the tree, or None for one outside it."""
    for base in (source.parent, root):
        candidate = (base / name).resolve()
        if candidate.is_file() and root in candidate.parents:
            return candidate.relative_to(root).as_posix()
    first = name.split("/", 1)[0]
    return name if "/" in name and (root / first).is_dir() else None


def check_includes(root, table, skip):
    problems, count = [], 0
    for source in source_files(root, skip):
        relative = source.relative_to(root).as_posix()
        user = folder_of(relative, table)
        if user is None:
            problems.append(f"{relative}: in no folder of the table")
            continue
        for number, line in enumerate(source.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = resolve_include(root, source, match.group(1))
            if included is None:
                continue
            count += 1
            used = folder_of(included, table)
            if used is None:
                problems.append(f"{relative}:{number}: includes {included}, which is in no folder of the table")
            elif not allowed(table, user, used):
                problems.append(f"{relative}:{number}: {user} includes {included} from {used}, "
                                f"which its row does not allow")
    return problems, count


def split_top(text, separator):
    """`text` cut at each `separator` outside $<...>."""
    parts, depth, start = [], 0, 0
    for i, ch in enumerate(text):
        if text.startswith("$<", i):
            depth += 1
        elif ch == ">" and depth:
            depth -= 1
        elif ch == separator and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    parts.append(text[start:])
    return parts


def link_items(item):
    """The library names an entry of LINK_LIBRARIES may stand for, whatever its conditions."""
    if item.startswith("::@"):
        return []  # CMake's markers of the folder an entry was added from
    if item.startswith("$<") and item.endswith(">"):
        body = item[2:-1]
        head, _, rest = body.partition(":")
        if head in ("LINK_LIBRARY", "LINK_GROUP", "IF"):
            names = split_top(rest, ",")[1:]  # the libraries; for IF, both choices
        elif head in ("TARGET_PROPERTY", "BOOL"):
            return []  # the linking target's own choice, which the graph lists as its links
        elif ":" in body:
            names = [split_top(body, ":")[-1]]
        else:
            return []
        return [n for name in names for part in split_top(name, ";") for n in link_items(part)]
    return [item]


def check_links(graph, table):
    root = pathlib.Path(graph["source"])
    folders = {}
    for target in graph["targets"]:
        directory = pathlib.Path(target["dir"])
        if directory == root:
            folders[target["name"]] = HELPERS
        elif root in directory.parents:
            folders[target["name"]] = folder_of(directory.relative_to(root).as_posix(), table)
    problems, count = [], 0
    for target in graph["targets"]:
        user = folders.get(target["name"])
        if user is None:
            if target["name"] in folders:
                problems.append(f"target {target['name']} ({target['dir']}): in no folder of the table")
            continue
        linked = {name for entry in target["links"] + target["interface"] for name in link_items(entry)}
        for name in sorted(linked):
            if name not in folders:
                continue  # a system library or a target from outside the tree
            count += 1
            used = folders[name]
            if used is not None and not allowed(table, user, used):
                problems.append(f"target {target['name']} ({user}) links {name} ({used}), "
                                f"which its row does not allow")
    return problems, count


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=pathlib.Path, required=True)
    parser.add_argument("--graph", type=pathlib.Path, required=True, help="layers/targets.json of a build")
    parser.add_argument("--skip", type=pathlib.Path, action="append", default=[],
                        help="a folder of the tree not to read (a build folder inside it)")
    args = parser.parse_args()
    root = args.source.resolve()
    table_path = root / "docs" / "layers.md"
    try:
        table = read_table(table_path)
    except TableError as error:
        sys.exit(str(error))
    graph = json.loads(args.graph.read_text(encoding="utf-8"))
    skip = {path.resolve() for path in args.skip}
    include_problems, includes = check_includes(root, table, skip)
    link_problems, links = check_links(graph, table)
    for problem in include_problems + link_problems:
        print(problem)
    problems = len(include_problems) + len(link_problems)
    print(f"{includes} includes and {links} links between targets checked against {table_path}: "
          f"{problems} against it")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
