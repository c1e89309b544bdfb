"""THIRD-PARTY-NOTICES.txt of the release, written from the link maps of the shipped binaries:
every library that gave a binary any code or data is named, with the binaries it went into
and its licence as Debian states it (the package's copyright file, or the debian/copyright of
the source package the library was built from). A library nobody has named yet stops the
packaging, so a newly linked one cannot be shipped without its notice."""
import pathlib
import re
import subprocess

# The Debian package a linked library comes from, and how the notices call it. Packages that
# ship one library's parts share its name, and its licence is given once.
NAMES = {
    "lcms2": "Little CMS 2 (colour management)",
    "pugixml": "pugixml (XML)",
    "minizip": "minizip (zip archives)",
    "utf8proc": "utf8proc (Unicode normalisation)",
    "libz-mingw-w64-dev": "zlib (compression)",
    "gcc-mingw-w64-i686-posix": "GCC runtime libraries: libgcc, libstdc++ (GCC Runtime Library Exception)",
    "g++-mingw-w64-i686-posix": "GCC runtime libraries: libgcc, libstdc++ (GCC Runtime Library Exception)",
    "mingw-w64-i686-dev": "mingw-w64 runtime and winpthreads (start-up code, C runtime additions, POSIX threads, "
                          "Windows import libraries)",
}

# A member of an archive (GNU ld: "lib.a(member.o)"; lld-link: "lib.lib(member.obj):(.text)"),
# and an object file linked on its own (GNU ld's "LOAD file.o", lld-link's "file.obj:(.text)").
ARCHIVE_MEMBER = re.compile(r"(?:^|\s)([^\s()]+?\.(?:a|lib))\([^)\s]+\)")
LOADED_OBJECT = re.compile(r"^LOAD (\S+\.o(?:bj)?)$|(?:^|\s)([^\s()]+?\.obj):\(", re.MULTILINE)


class UnknownLibrary(Exception):
    pass


# lld-link's map in Microsoft's form names each symbol's "library:object" (the library
# without folder or extension), or the object alone when it was linked on its own.
PUBLIC_SYMBOL = re.compile(r"^ [0-9a-f]{4}:[0-9a-f]{8}\s+\S+\s+[0-9a-f]{8,16}\s+(?:f\s+)?(?:i\s+)?(\S+):\S+$",
                           re.MULTILINE)


def linked_files(map_text, directory, build):
    """The archives and objects a link map shows taking part, as absolute paths (relative
    ones are relative to the folder the link ran in)."""
    if "Publics by Value" in map_text:
        found = set()
        for library in set(PUBLIC_SYMBOL.findall(map_text)):
            built = sorted(build.rglob(library + ".lib"))
            if not built:
                raise UnknownLibrary(f"the link took {library} into a binary, but this build did not make it")
            found.add(built[0])
        return found
    found = set(ARCHIVE_MEMBER.findall(map_text))
    found |= {a or b for a, b in LOADED_OBJECT.findall(map_text)}
    return {(pathlib.Path(directory) / path).resolve() for path in found}


def owner(path, build):
    """None for the project's own files (built in `build`), else (the Debian package, or the
    source package scripts/windows-libs built the file from; its copyright file)."""
    if path.is_relative_to(build):
        return None
    if path.parent.name == "lib" and path.parent.parent.name == "mingw":  # DEPS/mingw/lib/libX.a
        stem = path.stem[3:] if path.stem.startswith("lib") else path.stem
        copyright_file = path.parents[2] / "src" / stem / "debian" / "copyright"
        if not copyright_file.is_file():
            raise UnknownLibrary(f"{path} was built by scripts/windows-libs, but {copyright_file} is missing")
        return stem, copyright_file
    query = subprocess.run(["dpkg-query", "-S", str(path)], capture_output=True, text=True)
    if query.returncode != 0:
        raise UnknownLibrary(f"{path} is linked in, but no Debian package holds it")
    package = query.stdout.split(":", 1)[0].split(",")[0].strip()
    return package, pathlib.Path("/usr/share/doc") / package / "copyright"


def linked_libraries(maps, build):
    """{name: {"binaries": {binary: {file names}}, "licence": its copyright file}} of what the maps link.
    maps: (binary as shipped, map file, folder the link ran in)."""
    libraries = {}
    for binary, map_file, directory in maps:
        for path in sorted(linked_files(pathlib.Path(map_file).read_text(errors="replace"), directory, build)):
            source = owner(path, build)
            if source is None:
                continue
            package, copyright_file = source
            if package not in NAMES:
                raise UnknownLibrary(f"{binary} links {path} of the package {package}, which package/notices.py "
                                     "does not name: add it to NAMES and check its licence's terms")
            entry = libraries.setdefault(NAMES[package], {"binaries": {}, "licence": copyright_file})
            entry["binaries"].setdefault(binary, set()).add(path.name)
    return libraries


def notices_text(version, maps, build):
    """The notices' text and the libraries they name (as linked_libraries gives them)."""
    libraries = linked_libraries(maps, build)
    lines = [f"Tintaro {version}: third-party notices", "",
             "The shipped programs contain code of the libraries below, each under its own licence,",
             "given here in full as Debian distributes it.", "",
             "Tintaro.dll contains no library code beyond its own: it is compiled with the header-only",
             "parts of LLVM's libc++ (Apache License 2.0 with LLVM Exceptions, which asks no notice for",
             "what a compilation embeds) and Wine's C runtime headers, and uses Microsoft's C runtime",
             "and Windows' own DLLs, which it does not carry.", ""]
    for name in sorted(libraries):
        entry = libraries[name]
        lines.append("=" * 78)
        lines.append(name)
        for binary in sorted(entry["binaries"]):
            lines.append(f"  in {binary}: {', '.join(sorted(entry['binaries'][binary]))}")
        lines.append("=" * 78)
        lines.append("")
        lines.append(entry["licence"].read_text(encoding="utf-8").rstrip("\n"))
        lines.append("")
    return "\n".join(lines) + "\n", libraries
