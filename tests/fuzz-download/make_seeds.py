#!/usr/bin/env python3
"""Writes a small seed corpus of zip files for fuzz_pack_install into a folder."""

import io
import os
import sys
import zipfile


def pack(entries, compression=zipfile.ZIP_DEFLATED, zip64=False, prefix=b""):
    buffer = io.BytesIO()
    buffer.write(prefix)
    with zipfile.ZipFile(buffer, "w", compression) as archive:
        for name, data in entries:
            info = zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0))
            info.compress_type = compression
            if zip64:
                with archive.open(info, "w", force_zip64=True) as entry:
                    entry.write(data)
            else:
                archive.writestr(info, data)
    return buffer.getvalue()


def main(folder):
    os.makedirs(folder, exist_ok=True)
    circus = [("Level_Circus/", b""), ("Level_Circus/a.png", b"picture " * 40),
              ("Level_Circus/ui/", b""), ("Level_Circus/ui/b.json", b'{"a": 1}')]
    seeds = {
        "deflated.zip": pack(circus),
        "stored.zip": pack(circus, zipfile.ZIP_STORED),
        "zip64.zip": pack(circus, zip64=True),
        "leftover.zip": pack(circus, prefix=b"PK\x03\x04 part of an earlier download"),
        "hostile.zip": pack([("../up", b"x"), ("/abs", b"y"), ("a\\..\\..\\b", b"z"), ("ok/", b"")]),
        "no-folder.zip": pack([("Level_Circus/a.png", b"picture")]),
        "empty.zip": pack([]),
        "player-file.zip": pack(circus + [("UserDefault.sqlite", b"x"), ("UserDefault.sqlite-wal", b"y")]),
        "other-machine.zip": pack(circus + [("Level_Meow/a.png", b"m"), ("readme.txt", b"r")]),
        "duplicate.zip": pack(circus + [("Level_Circus/a.png", b"second"), ("Level_Circus/./a.png", b"third")]),
        "bomb.zip": pack([("Level_Circus/a.png", b"\0" * (3 << 20))]),
        "many.zip": pack([("Level_Circus/%d" % i, b"n") for i in range(40)]),
    }
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main(sys.argv[1])
