#!/usr/bin/env python3
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
"""What the Windows download is made of, as one set of records, and the two
documents written from them, so that they cannot disagree:
- licenses/THIRD-PARTY-NOTICES.txt: everything in the download that others
  made, each with name, version, copyright lines and the full licence texts,
  readable on a machine without Debian's /usr/share;
- the software bill of materials (SPDX 2.3, JSON) published beside the
  download: the program, each Qt library and plugin, each part built into
  them, the MinGW runtime and the font, with versions and SPDX licences.

The records are: the program; the Qt libraries and plugins the download
ships; the parts Qt bundles into them, from the records the Qt for Windows of
scripts/windows-qt.sh keeps in its cache entry (scripts/qt-third-party-records.py);
the MinGW-w64 runtime DLLs, as Debian's packages of the cross compiler state
their terms, with the GPL 3 text those refer to; the font built into the
program, from the program's copyright file.

Usage:
  third_party.py records QT_PREFIX QT_VERSION PROGRAM_VERSION PROGRAM_COPYRIGHT QT_FILES RECORDS NOTICES
      QT_FILES: the shipped Qt libraries and plugins, ';'-separated, as
      placed in the download (Qt6Core.dll;platforms/qwindows.dll;...)
  third_party.py sbom RECORDS SOURCE_DATE_EPOCH OUTPUT
"""
import datetime
import hashlib
import json
import os
import re
import subprocess
import sys

RULE = "=" * 78
PROGRAM_FILE = "zorvin-temp-conversion.exe"
GCC_COPYRIGHT = "/usr/share/doc/gcc-mingw-w64-base/copyright"
MINGW_COPYRIGHT = "/usr/share/doc/mingw-w64-x86-64-dev/copyright"
GPL3 = "/usr/share/common-licenses/GPL-3"


def fail(message):
    sys.exit(f"third_party.py: {message}")


def read_file(path, why):
    if not os.path.isfile(path):
        fail(f"no {path}, {why}")
    with open(path, encoding="utf-8", errors="replace") as file:
        return file.read().strip("\n")


def package_version(package):
    run = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], capture_output=True, text=True)
    if run.returncode != 0 or not run.stdout:
        fail(f"{package} is not installed (scripts/install-deps.sh test installs it)")
    return run.stdout


def copyright_paragraph(text, first_line, path):
    """The paragraph of a Debian copyright file that starts with FIRST_LINE."""
    for paragraph in text.split("\n\n"):
        if paragraph.split("\n", 1)[0] == first_line:
            return paragraph
    fail(f"{path} has no paragraph '{first_line}'")


def runtime_and_font(program_copyright):
    terms = "whose terms the download must carry"
    gcc = read_file(GCC_COPYRIGHT, terms)
    mingw = read_file(MINGW_COPYRIGHT, terms)
    gpl3 = read_file(GPL3, terms)
    program = read_file(program_copyright, "the program's copyright file")
    return [
        {
            "id": "gcc-runtime",
            "name": "GCC runtime libraries (libstdc++-6.dll, libgcc_s_seh-1.dll)",
            "version": package_version("gcc-mingw-w64-x86-64-posix-runtime"),
            "licence": "GNU General Public License version 3 or later with the GCC Runtime Library Exception 3.1",
            "licence_id": "GPL-3.0-or-later WITH GCC-exception-3.1",
            "copyright": "Copyright (C) Free Software Foundation, Inc.",
            "note": "Their terms as Debian's gcc-mingw-w64 package states them, the GCC Runtime\n"
                    "Library Exception among them, followed by the GNU GPL version 3 it refers to:",
            "licence_texts": [gcc, gpl3],
            "shipped_as": ["libstdc++-6.dll", "libgcc_s_seh-1.dll"],
            "homepage": "https://gcc.gnu.org/",
        },
        {
            "id": "winpthreads",
            "name": "MinGW-w64 POSIX threads library (winpthreads)",
            "version": package_version("mingw-w64-x86-64-dev"),
            "licence": "MIT (expat) and BSD 3-clause",
            "licence_id": "MIT AND BSD-3-Clause",
            "copyright": "",
            "note": "Its terms, and those of the MinGW-w64 start-up code linked into every\n"
                    "program and DLL here, as Debian's mingw-w64 package states them:",
            "licence_texts": [mingw],
            "shipped_as": ["libwinpthread-1.dll"],
            "homepage": "https://www.mingw-w64.org/",
        },
        {
            "id": "linux-libertine-bold-italic",
            "name": "Linux Libertine O Bold Italic",
            "version": package_version("fonts-linuxlibertine"),
            "licence": "SIL Open Font License 1.1",
            "licence_id": "OFL-1.1",
            "copyright": copyright_paragraph(program, "Files: LinLibertine_RBI.otf", program_copyright),
            "licence_texts": [copyright_paragraph(program, "License: OFL-1.1", program_copyright)],
            "in": [PROGRAM_FILE],
            "homepage": "https://libertine-fonts.org/",
        },
    ]


def write_text(path, text):
    with open(path + ".part", "w", encoding="utf-8", newline="\n") as file:
        file.write(text)
    os.replace(path + ".part", path)


def records(qt_prefix, qt_version, program_version, program_copyright, qt_files):
    qt_records = os.path.join(qt_prefix, "licenses", "third-party-records.json")
    if not os.path.isfile(qt_records):
        fail(f"{qt_prefix} has no third-party records (licenses/third-party-records.json): "
             "run scripts/windows-qt.sh, which adds them to its cache entry")
    with open(qt_records, encoding="utf-8") as file:
        qt_parts = json.load(file)
    return {
        "program": {
            "name": "Zorvin's Temp Conversion for Orvelle",
            "package": "zorvin-temp-conversion",
            "version": program_version,
            "supplier": "Zorvin",
            "licence_id": "MIT",
            "homepage": "https://zorvin.example/temp-conversion",
            "file": PROGRAM_FILE,
        },
        "qt": {
            "version": qt_version,
            "licence": "GNU Lesser General Public License version 3",
            "licence_id": "LGPL-3.0-only",
            "supplier": "The Qt Company",
            "homepage": "https://www.qt.io/",
            "files": qt_files,
        },
        "parts": qt_parts + runtime_and_font(program_copyright),
    }


def notice(part):
    heading = part["name"] + (f", version {part['version']}" if part["version"] else "")
    licence = part["licence"] + (f" ({part['licence_id']})" if part["licence_id"] else "")
    where = ", ".join(part.get("in") or part.get("shipped_as"))
    texts = part["licence_texts"] or [
        # The public-domain parts (MD4, MD5, SHA-1) have no licence text;
        # their copyright lines say so.
        f"{part['licence']}: no licence text beyond the lines above."]
    blocks = ["\n".join([RULE, heading, f"In: {where}", f"Licence: {licence}"])]
    blocks += [text for text in (part["copyright"], part.get("note", "")) if text]
    return "\n\n".join(blocks + texts) + "\n"


def notices(all_records):
    return ("Third-party parts of this program's download\n\n"
            "Qt itself is under the GNU LGPL version 3 (licenses/Qt). Below are the parts\n"
            "Qt builds into its libraries and plugins, each under its own licence, as\n"
            "Qt's attribution records in its source state them; then the MinGW runtime\n"
            "and the font built into the program.\n\n"
            + "\n".join(notice(part) for part in all_records["parts"]))


# --- The bill of materials -------------------------------------------------

LICENCE_TOKEN = re.compile(r"\(|\)|[^\s()]+")
OPERATORS = {"AND", "OR", "WITH"}


def spdx_expression(licence_id):
    """Qt's records write some operators in lower case, which SPDX does not
    read; anything else that is not an SPDX expression gives None."""
    tokens = [token.upper() if token.upper() in OPERATORS else token for token in LICENCE_TOKEN.findall(licence_id)]
    want_term, depth = True, 0
    for token in tokens:
        if token == "(" and want_term:
            depth += 1
        elif token == ")" and not want_term and depth > 0:
            depth -= 1
        elif want_term and re.fullmatch(r"[A-Za-z0-9.+-]+", token) and token not in OPERATORS:
            want_term = False
        elif not want_term and token in OPERATORS:
            want_term = True
        else:
            return None
    return " ".join(tokens).replace("( ", "(").replace(" )", ")") if tokens and not want_term and depth == 0 else None


def spdx_id(kind, name):
    return f"SPDXRef-{kind}-" + re.sub(r"[^A-Za-z0-9.-]+", "-", name).strip("-")


class Licences:
    """The licence of each package as SPDX writes it: an expression of
    SPDX's own identifiers where the record gives one, else a licence of the
    document's own (LicenseRef-), carrying the record's licence text."""

    def __init__(self):
        self.extracted = {}

    def of(self, part):
        expression = spdx_expression(part["licence_id"]) if part["licence_id"] else None
        if expression:
            return expression
        reference = "LicenseRef-" + re.sub(r"[^A-Za-z0-9.-]+", "-", part["licence"]).strip("-")
        text = "\n\n".join(part["licence_texts"]) or (
            f"{part['licence']}: no licence text; the copyright text of each package under it states its terms.")
        self.extracted.setdefault(reference, {"licenseId": reference, "name": part["licence"], "extractedText": text})
        return reference


def package(identifier, name, version, supplier, licence, copyright_text, homepage, purpose, comment=None):
    entry = {"name": name, "SPDXID": identifier}
    if version:
        entry["versionInfo"] = version
    entry.update({
        "supplier": f"Organization: {supplier}" if supplier else "NOASSERTION",
        "downloadLocation": "NOASSERTION",
        "filesAnalyzed": False,
        "licenseConcluded": "NOASSERTION",
        "licenseDeclared": licence,
        "copyrightText": copyright_text or "NOASSERTION",
        "primaryPackagePurpose": purpose,
    })
    if homepage.startswith(("http://", "https://")):
        entry["homepage"] = homepage
    if comment:
        entry["comment"] = comment
    return entry


def sbom(all_records, source_date_epoch):
    program, qt = all_records["program"], all_records["qt"]
    licences = Licences()
    program_id = "SPDXRef-Program"
    packages = [package(program_id, program["name"], program["version"], program["supplier"], program["licence_id"],
                        f"Copyright (C) {program['supplier']}", program["homepage"], "APPLICATION",
                        f"{program['file']} and what it loads, as the Windows download ships them")]
    relationships = [{"spdxElementId": "SPDXRef-DOCUMENT", "relationshipType": "DESCRIBES",
                      "relatedSpdxElement": program_id}]
    holder = {program["file"]: program_id}
    for file in qt["files"]:
        identifier = spdx_id("Qt", file)
        holder[os.path.basename(file)] = identifier
        packages.append(package(identifier, f"Qt {file}", qt["version"], qt["supplier"], qt["licence_id"],
                                "Copyright (C) The Qt Company Ltd. and other contributors", qt["homepage"], "LIBRARY",
                                f"{file} of the download"))
        relationships.append({"spdxElementId": program_id, "relationshipType": "DEPENDS_ON",
                              "relatedSpdxElement": identifier})
    for part in all_records["parts"]:
        identifier = spdx_id("Part", part["id"])
        shipped_as = part.get("shipped_as")
        packages.append(package(identifier, part["name"], part["version"], None, licences.of(part), part["copyright"],
                                part.get("homepage", ""), "LIBRARY" if shipped_as else "OTHER",
                                ("shipped as " + ", ".join(shipped_as)) if shipped_as else
                                ("built into " + ", ".join(part["in"]))))
        if shipped_as:
            relationships.append({"spdxElementId": program_id, "relationshipType": "DEPENDS_ON",
                                  "relatedSpdxElement": identifier})
        for file in part.get("in", []):
            if os.path.basename(file) not in holder:
                fail(f"the record of {part['id']} names {file}, which the download does not ship")
            relationships.append({"spdxElementId": holder[os.path.basename(file)], "relationshipType": "CONTAINS",
                                  "relatedSpdxElement": identifier})
    created = datetime.datetime.fromtimestamp(int(source_date_epoch), datetime.timezone.utc)
    document_name = f"{program['package']}-{program['version']}-windows-x64"
    # Unique to what the document says, and the same whenever it says the same.
    digest = hashlib.sha256(json.dumps(all_records, sort_keys=True).encode()).hexdigest()[:16]
    document = {
        "spdxVersion": "SPDX-2.3",
        "dataLicense": "CC0-1.0",
        "SPDXID": "SPDXRef-DOCUMENT",
        "name": document_name,
        "documentNamespace": f"{program['homepage']}/spdx/{document_name}-{digest}",
        "creationInfo": {
            "created": created.strftime("%Y-%m-%dT%H:%M:%SZ"),
            "creators": [f"Organization: {program['supplier']}", f"Tool: {program['package']}-release-{program['version']}"],
        },
        "packages": packages,
        "relationships": relationships,
    }
    if licences.extracted:
        document["hasExtractedLicensingInfos"] = [licences.extracted[key] for key in sorted(licences.extracted)]
    return json.dumps(document, ensure_ascii=False, indent=2) + "\n"


def main():
    if len(sys.argv) == 9 and sys.argv[1] == "records":
        qt_prefix, qt_version, program_version, program_copyright, qt_files, records_out, notices_out = sys.argv[2:]
        all_records = records(qt_prefix, qt_version, program_version, program_copyright, qt_files.split(";"))
        write_text(records_out, json.dumps(all_records, ensure_ascii=False, indent=1) + "\n")
        write_text(notices_out, notices(all_records))
    elif len(sys.argv) == 5 and sys.argv[1] == "sbom":
        records_in, source_date_epoch, output = sys.argv[2:]
        with open(records_in, encoding="utf-8") as file:
            write_text(output, sbom(json.load(file), source_date_epoch))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
