#!/usr/bin/env python3
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
"""Rewrites a .zip that CPack made so that it holds nothing of the machine or
the moment it was made on: the entries in name order, each dated
SOURCE_DATE_EPOCH (when set; else as CPack dated it), with their permissions
and without the extra fields CPack's archive library adds (the owner's user
and group ids, and the time each file was last changed on this machine,
which no date given to the build can fix).

Usage: reproducible_zip.py ZIP
"""
import os
import sys
import time
import zipfile

UNIX = 3  # "made by" a Unix system, so that unzip there keeps the permissions


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    path = sys.argv[1]
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    with zipfile.ZipFile(path) as source:
        entries = sorted(((info, source.read(info)) for info in source.infolist()), key=lambda e: e[0].filename)
    with zipfile.ZipFile(path + ".part", "w") as target:
        for original, data in entries:
            date = time.gmtime(int(epoch))[:6] if epoch else original.date_time
            info = zipfile.ZipInfo(original.filename, date_time=date)
            info.create_system = UNIX
            info.external_attr = original.external_attr
            info.compress_type = zipfile.ZIP_STORED if original.is_dir() else zipfile.ZIP_DEFLATED
            target.writestr(info, data, compresslevel=9)
    os.replace(path + ".part", path)


if __name__ == "__main__":
    main()
