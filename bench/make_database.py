#!/usr/bin/env python3
"""make_database.py COUNT FILE: writes an attribute database of COUNT records, spread over as
many types as the 32,767 records of a type need and leaving the materials' type empty, for
measuring an import into a large database."""
import json
import sys

PER_TYPE = 30000
FIRST_TYPE = 100


def main():
    count, path = int(sys.argv[1]), sys.argv[2]
    with open(path, "w", encoding="utf-8") as out:
        out.write('{"format": "Tintaro attribute database", "version": 1, "attributes": [\n')
        for i in range(count):
            record = {"type": FIRST_TYPE + i // PER_TYPE, "name": "Record %d" % i, "kind": i % 7}
            out.write(("," if i else "") + json.dumps(record) + "\n")
        out.write("]}\n")


if __name__ == "__main__":
    main()
