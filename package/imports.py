"""The DLLs that Windows binaries need, found as the Windows loader would find them: every
DLL named in a binary's import table (objdump -p), looked for in the build's DLL folders,
then that DLL's own imports in turn."""
import glob
import pathlib
import re
import subprocess


class MissingDll(Exception):
    pass


def imported_names(objdump, binary):
    listing = subprocess.run([objdump, "-p", str(binary)], check=True, capture_output=True,
                             text=True).stdout
    return re.findall(r"^\s*DLL Name:\s*(\S+)\s*$", listing, re.MULTILINE)


def windows_own_dlls():
    """The DLLs that Windows itself provides, as Wine's 32-bit builds of them name them."""
    folders = glob.glob("/usr/lib/*/wine/i386-windows")
    if not folders:
        raise MissingDll("Wine's 32-bit DLLs are not installed: cannot tell Windows' own DLLs apart")
    return {path.name.lower() for folder in folders for path in pathlib.Path(folder).glob("*.dll")}


def dll_index(folders):
    """Each DLL name (in lower case, as Windows compares them) with its file in the first folder holding it."""
    index = {}
    for folder in folders:
        for path in sorted(pathlib.Path(folder).glob("*")):
            if path.suffix.lower() == ".dll":
                index.setdefault(path.name.lower(), path)
    return index


def needed_dlls(objdump, binaries, folders, provided=()):
    """{name: file} of every DLL that the binaries need, directly or through another DLL,
    found in folders. DLLs named in provided (the host's own libraries) are left out with
    what they import; an import found neither in folders nor among Windows' own DLLs is an
    error naming who imports it."""
    index = dll_index(folders)
    provided = {name.lower() for name in provided}
    system = None
    found = {}
    pending = [(pathlib.Path(b), name) for b in binaries for name in imported_names(objdump, b)]
    while pending:
        importer, name = pending.pop()
        key = name.lower()
        if key in found or key in provided:
            continue
        if key in index:
            found[key] = index[key]
            pending += [(index[key], n) for n in imported_names(objdump, index[key])]
            continue
        system = system if system is not None else windows_own_dlls()
        if key not in system:
            raise MissingDll(f"{importer.name} imports {name}, which is neither in "
                             f"{', '.join(map(str, folders))} nor one of Windows' own DLLs")
    return {path.name: path for path in found.values()}
