#!/usr/bin/env python3
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
"""Checks the Windows download's bill of materials against the download:
- it is SPDX 2.3 JSON with the fields SPDX requires, created at
  SOURCE_DATE_EPOCH, describing the program at its version;
- every licence is an expression of SPDX's own identifiers (the lists of
  Debian's node-spdx-license-ids and node-spdx-exceptions) or a licence the
  document defines, and each it defines is used;
- every relationship joins packages of the document;
- its packages are the program, one for each Qt library and plugin in the
  .zip, and one for each part of the .zip's THIRD-PARTY-NOTICES.txt, one for
  one, with the notice's name, version and licence.
Prints every fault and fails if there is one.

Usage: check_sbom.py SBOM.json DOWNLOAD.zip DISPLAY_VERSION SOURCE_DATE_EPOCH
"""
import datetime
import json
import re
import sys
import zipfile

SPDX_LISTS = "/usr/share/nodejs"
RULE = "=" * 78
faults = []


def expect(condition, fault):
    if not condition:
        faults.append(fault)


def load_list(path):
    with open(f"{SPDX_LISTS}/{path}", encoding="utf-8") as file:
        return set(json.load(file))


def notices(zip_file):
    """Name, version and licence id of each part, as its notice's heading and
    "Licence:" line give them."""
    name = next(n for n in zip_file.namelist() if n.endswith("/licenses/THIRD-PARTY-NOTICES.txt"))
    lines = zip_file.read(name).decode("utf-8").split("\n")
    parts = []
    for index, line in enumerate(lines[:-3]):
        if line != RULE or not lines[index + 2].startswith("In: "):
            continue
        heading = re.fullmatch(r"(.*?)(?:, version (.*))?", lines[index + 1])
        licence = re.fullmatch(r"Licence: .*?(?: \(([^()]*(?:\([^()]*\)[^()]*)*)\))?", lines[index + 3])
        parts.append((heading.group(1), heading.group(2), licence.group(1) if licence else None))
    return parts


def is_spdx_expression(expression, known, exceptions):
    """Whether each word is an operator or an identifier of SPDX's lists, in
    turn (the notices' own test of the ids the SBOM must keep)."""
    words = [w for w in re.findall(r"\(|\)|[^\s()]+", expression) if w not in "()"]
    if not words or len(words) % 2 == 0:
        return False
    for index, word in enumerate(words):
        if index % 2:
            if word not in ("AND", "OR", "WITH"):
                return False
        elif word not in (exceptions if index and words[index - 1] == "WITH" else known):
            return False
    return True


def check_licence(expression, known, exceptions, defined, used, owner):
    tokens = re.findall(r"\(|\)|[^\s()]+", expression)
    after_with = False
    for token in tokens:
        if token in ("(", ")", "AND", "OR"):
            continue
        if token == "WITH":
            after_with = True
            continue
        if after_with:
            expect(token in exceptions, f"{owner}: {token} is no SPDX licence exception")
        elif token.startswith("LicenseRef-"):
            expect(token in defined, f"{owner}: {token} is not defined in the document")
            used.add(token)
        else:
            expect(token in known, f"{owner}: {token} is no SPDX licence identifier")
        after_with = False


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    sbom_path, zip_path, version, epoch = sys.argv[1:]
    try:
        with open(sbom_path, encoding="utf-8") as file:
            document = json.load(file)
    except (OSError, ValueError) as error:
        sys.exit(f"no JSON to read in {sbom_path}: {error}")
    with zipfile.ZipFile(zip_path) as zip_file:
        parts = notices(zip_file)
        qt_files = sorted(re.sub(r"^[^/]*/", "", n) for n in zip_file.namelist()
                          if re.search(r"/(Qt6[A-Za-z]+\.dll|(platforms|imageformats|styles)/[^/]+\.dll)$", n))

    expect(document.get("spdxVersion") == "SPDX-2.3", f"spdxVersion: {document.get('spdxVersion')}")
    expect(document.get("dataLicense") == "CC0-1.0", f"dataLicense: {document.get('dataLicense')}")
    expect(document.get("SPDXID") == "SPDXRef-DOCUMENT", f"SPDXID: {document.get('SPDXID')}")
    for field in ("name", "documentNamespace"):
        expect(bool(document.get(field)), f"no {field}")
    created = datetime.datetime.fromtimestamp(int(epoch), datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")
    info = document.get("creationInfo", {})
    expect(info.get("created") == created, f"created {info.get('created')}, not at SOURCE_DATE_EPOCH ({created})")
    expect(bool(info.get("creators")), "no creators")

    packages = document.get("packages", [])
    ids = [p.get("SPDXID") for p in packages]
    expect(len(ids) == len(set(ids)), "SPDXIDs used twice")
    for package in packages:
        for field in ("name", "SPDXID", "downloadLocation"):
            expect(field in package, f"{package.get('name')}: no {field}")
        expect(re.fullmatch(r"SPDXRef-[A-Za-z0-9.-]+", package.get("SPDXID", "")),
               f"{package.get('SPDXID')}: not an SPDX identifier")
        expect(package.get("filesAnalyzed") is False, f"{package.get('name')}: files said to be analysed, with none listed")

    known = load_list("spdx-license-ids/index.json") | load_list("spdx-license-ids/deprecated.json")
    exceptions = load_list("spdx-exceptions/index.json")
    defined = {info["licenseId"] for info in document.get("hasExtractedLicensingInfos", [])
               if info.get("extractedText")}
    used = set()
    for package in packages:
        check_licence(package.get("licenseDeclared", ""), known, exceptions, defined, used, package.get("name"))
    expect(used == defined, f"licences defined but not used: {sorted(defined - used)}")

    for relation in document.get("relationships", []):
        for end in ("spdxElementId", "relatedSpdxElement"):
            expect(relation[end] in ids or relation[end] == "SPDXRef-DOCUMENT",
                   f"a relationship names {relation[end]}, which the document lacks")
    described = [r["relatedSpdxElement"] for r in document.get("relationships", [])
                 if r["spdxElementId"] == "SPDXRef-DOCUMENT" and r["relationshipType"] == "DESCRIBES"]
    programs = [p for p in packages if p["SPDXID"] in described]
    expect(len(programs) == 1, f"describes {len(programs)} packages, not the program alone")
    if programs:
        expect(programs[0].get("versionInfo") == version, f"the program's version: {programs[0].get('versionInfo')}")

    # One for one: the program, the Qt files, the notices' parts.
    rest = [p for p in packages if p not in programs]
    expect(sorted(p["name"] for p in rest if p["name"].startswith("Qt ")) == [f"Qt {f}" for f in qt_files],
           f"the Qt packages are not the .zip's Qt files: {qt_files}")
    rest = [p for p in rest if not p["name"].startswith("Qt ")]
    for name, part_version, licence in parts:
        matches = [p for p in rest if p["name"] == name]
        expect(len(matches) == 1, f"{len(matches)} packages for the notice of {name}")
        if len(matches) != 1:
            continue
        package = matches[0]
        rest.remove(package)
        expect(package.get("versionInfo") == part_version,
               f"{name}: version {package.get('versionInfo')}, the notice says {part_version}")
        declared = package.get("licenseDeclared", "")
        named = " ".join(w.upper() if w.lower() in ("and", "or", "with") else w for w in (licence or "").split())
        if declared.startswith("LicenseRef-"):
            expect(not is_spdx_expression(named, known, exceptions),
                   f"{name}: a licence of the document's own where the notice names {licence}")
        else:
            expect(named == declared, f"{name}: licence {declared}, the notice says {licence}")
    expect(not rest, f"packages without a notice: {[p['name'] for p in rest]}")

    for fault in faults:
        print(f"FAIL: {fault}", file=sys.stderr)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
