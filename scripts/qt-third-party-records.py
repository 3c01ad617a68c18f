#!/usr/bin/env python3
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
"""Writes the records of the third-party parts that the Qt for Windows of
scripts/windows-qt.sh compiles into the DLLs and plugins the program's
download ships: for each, its name, version, licence (by name and SPDX
expression), copyright lines, licence texts, home page and the file it is
built into, as Qt's own records (qt_attribution.json, read by Qt's
qtattributionsscanner) give them. The Qt source is not kept, so the texts
are copied into the records: the download's notices and its bill of
materials are both written from them (packaging/windows/third_party.py).

Usage: qt-third-party-records.py SCANNER QT_SOURCE_DIR OUTPUT.json

Fails, naming what is missing, if the scanner does not run, a part's record is
not in the source, or a licence or copyright file a record names is missing;
OUTPUT is then not written.
"""
import json
import os
import subprocess
import sys
import tempfile

# The parts compiled into what the download ships, by record id, with the
# file each goes into. Taken from the build's sources for the configure
# options of windows-qt.sh (bundled zlib, PNG, JPEG, FreeType, HarfBuzz,
# PCRE2, double-conversion; no network, OpenGL, Vulkan, D-Bus) and checked
# against the strings of the built DLLs. Left out on purpose: the parts of
# Qt6Test.dll (not shipped), those for other systems (forkfd, the macOS event
# dispatcher and Cocoa plugin, xcb, Android, WebAssembly fonts), the ARM-only
# pixman routines, the OpenGL and Vulkan headers (both off), FreeType's own
# copy of zlib (FreeType is built with Qt's zlib instead), and CMake helper
# scripts, which are not compiled into anything.
SHIPPED = [
    ("doubleconversion", "Qt6Core.dll"),
    ("pcre2", "Qt6Core.dll"),
    ("pcre2-sljit", "Qt6Core.dll"),
    ("zlib", "Qt6Core.dll"),
    ("tinycbor", "Qt6Core.dll"),
    ("easing", "Qt6Core.dll"),
    ("md4", "Qt6Core.dll"),
    ("md5", "Qt6Core.dll"),
    ("sha1", "Qt6Core.dll"),
    ("sha3_endian", "Qt6Core.dll"),
    ("sha3_keccak", "Qt6Core.dll"),
    ("rfc6234", "Qt6Core.dll"),
    ("blake2", "Qt6Core.dll"),
    ("siphash", "Qt6Core.dll"),
    ("unicode-character-database", "Qt6Core.dll"),
    ("unicode-cldr", "Qt6Core.dll"),
    ("freetype", "Qt6Gui.dll"),
    ("freetype-bdf", "Qt6Gui.dll"),
    ("freetype-pcf", "Qt6Gui.dll"),
    ("harfbuzz-ng", "Qt6Gui.dll"),
    ("libpng", "Qt6Gui.dll"),
    ("md4c", "Qt6Gui.dll"),
    ("icc-sRGB-color-profile", "Qt6Gui.dll"),
    ("grayraster", "Qt6Gui.dll"),
    ("smooth-scaling-algorithm", "Qt6Gui.dll"),
    ("xserverhelper", "Qt6Gui.dll"),
    ("aglfn", "Qt6Gui.dll"),
    ("webgradients", "Qt6Gui.dll"),
    ("libjpeg", "imageformats/qjpeg.dll"),
]

def fail(message):
    sys.exit(f"qt-third-party-records.py: {message}")


def scan(scanner, source_dir):
    """Every record of the source, by id, as the scanner reads them."""
    if not os.access(scanner, os.X_OK):
        fail(f"no attribution scanner at {scanner} (qt6-documentation-tools; scripts/install-deps.sh test installs it)")
    with tempfile.TemporaryDirectory() as scratch:
        output = os.path.join(scratch, "attributions.json")
        run = subprocess.run([scanner, "--output-format", "json", "--input-files", "qt_attributions",
                              "--silent", "-o", output, source_dir], capture_output=True, text=True)
        if run.returncode != 0 or not os.path.exists(output):
            fail(f"{scanner} failed on {source_dir}: {run.stderr.strip()}")
        with open(output, encoding="utf-8") as file:
            return {record["Id"]: record for record in json.load(file)}


def read_text(path, part):
    if not os.path.isfile(path):
        fail(f"the record of {part} names {path}, which the source lacks")
    with open(path, encoding="utf-8", errors="replace") as file:
        return file.read().strip("\n")


def part_record(record, shipped_in):
    part = record["Id"]
    copyright_lines = (read_text(record["CopyrightFile"], part) if record.get("CopyrightFile")
                       else record.get("Copyright", "").strip())
    licence_files = record.get("LicenseFiles") or ([record["LicenseFile"]] if record.get("LicenseFile") else [])
    return {
        "id": part,
        "name": record["Name"],
        "version": record.get("Version", ""),
        "licence": record.get("License", ""),
        "licence_id": record.get("LicenseId", ""),
        "copyright": copyright_lines,
        "licence_texts": [read_text(path, part) for path in licence_files],
        "in": [shipped_in],
        "homepage": record.get("Homepage", ""),
    }


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    scanner, source_dir, output = sys.argv[1:]
    records = scan(scanner, source_dir)
    missing = [part for part, _ in SHIPPED if part not in records]
    if missing:
        fail(f"no qt_attribution.json record in {source_dir} for: {', '.join(missing)}")
    parts = [part_record(records[part], shipped_in) for part, shipped_in in SHIPPED]
    with open(output + ".part", "w", encoding="utf-8", newline="\n") as file:
        json.dump(parts, file, ensure_ascii=False, indent=1)
        file.write("\n")
    os.replace(output + ".part", output)


if __name__ == "__main__":
    main()
