"""A zip that depends only on what it holds: entries in sorted order, every one with the
same time and the same attributes, compressed the same way."""
import os
import time
import zipfile

# A zip stores times from 1980 on, as the local time of whoever wrote it: store UTC.
_EARLIEST = 315532800  # 1980-01-01 00:00:00 UTC


def write_zip(path, entries, timestamp):
    """entries: {name inside the zip: bytes}. Written beside path, then renamed over it, so a
    failed run leaves no half-written release."""
    stamp = time.gmtime(max(int(timestamp), _EARLIEST))[:6]
    partial = path.with_name(path.name + ".partial")
    with zipfile.ZipFile(partial, "w") as archive:
        for name in sorted(entries):
            info = zipfile.ZipInfo(name, date_time=stamp)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 3  # Unix, so that the attributes below mean the same everywhere
            info.external_attr = 0o100644 << 16
            archive.writestr(info, entries[name], compresslevel=9)
    os.replace(partial, path)
