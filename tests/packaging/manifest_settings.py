#!/usr/bin/env python3
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
"""Prints what a Windows application manifest asks of Windows, one setting a
line, read as Windows reads it: by the XML namespaces of its elements, so
that a setting in the wrong namespace (which Windows ignores) reads as
missing. Fails if the manifest is not well-formed XML.

Usage: manifest_settings.py MANIFEST.xml
"""
import sys
import xml.etree.ElementTree as xml

NAMESPACES = {
    "v1": "urn:schemas-microsoft-com:asm.v1",
    "v3": "urn:schemas-microsoft-com:asm.v3",
    "compat": "urn:schemas-microsoft-com:compatibility.v1",
    "ws2005": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
    "ws2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings",
}

SETTINGS = [
    ("identity version", "v1:assemblyIdentity", "version"),
    ("execution level", "v3:trustInfo/v3:security/v3:requestedPrivileges/v3:requestedExecutionLevel", "level"),
    ("supported systems", "compat:compatibility/compat:application/compat:supportedOS", "Id"),
    ("dpiAware", "v3:application/v3:windowsSettings/ws2005:dpiAware", None),
    ("dpiAwareness", "v3:application/v3:windowsSettings/ws2016:dpiAwareness", None),
    ("dependencies", "v1:dependency/v1:dependentAssembly/v1:assemblyIdentity", "name"),
]


def main():
    try:
        root = xml.parse(sys.argv[1]).getroot()
    except (xml.ParseError, IndexError, OSError) as error:
        sys.exit(f"no manifest to read: {error}")
    if root.tag != f"{{{NAMESPACES['v1']}}}assembly":
        sys.exit(f"not an assembly manifest: {root.tag}")
    for name, path, attribute in SETTINGS:
        found = root.findall(path, NAMESPACES)
        print(f"{name}: " + " ".join((e.get(attribute, "") if attribute else (e.text or "").strip()) for e in found))


if __name__ == "__main__":
    main()
