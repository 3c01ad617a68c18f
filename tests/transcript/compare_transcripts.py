#!/usr/bin/env python3
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
"""Runs the core's transcript of the same entries twice, built for this
machine and for another architecture, and requires the same bytes.

Usage: compare_transcripts.py ENTRIES HOST_TRANSCRIPT -- TARGET_COMMAND...

TARGET_COMMAND is the other architecture's core_transcript, with the
emulator that runs it in front where one does. On a difference, prints the
first entries whose transcripts differ, with both.
"""
import subprocess
import sys

SHOWN = 5


def transcript(command, entries):
    run = subprocess.run(command + [entries], stdout=subprocess.PIPE, check=False)
    if run.returncode != 0:
        sys.exit(f"{' '.join(command)} ended with status {run.returncode}")
    return run.stdout.split(b"\n")


def main():
    entries, host, separator, *target = sys.argv[1:]
    if separator != "--" or not target:
        sys.exit(__doc__)
    with open(entries, "rb") as file:
        count = file.read().count(b"\n")
    expected = transcript([host], entries)
    found = transcript(target, entries)
    if len(expected) != count + 1:
        sys.exit(f"this machine's transcript has {len(expected) - 1} lines for {count} entries")
    differing = [i for i in range(max(len(expected), len(found))) if line(expected, i) != line(found, i)]
    if not differing:
        print(f"{count} entries, six conversions each: the same bytes as on this machine")
        return
    print(f"{len(differing)} of {count} entries differ from this machine's transcript; the first:")
    for i in differing[:SHOWN]:
        here = line(expected, i).split("\t")
        there = line(found, i).split("\t")
        print(f"entry #{i + 1}: {here[0][:120]}")
        for mine, theirs in zip(here[1:], there[1:] + ["(missing)"] * len(here)):
            if mine != theirs:
                print(f"  here:  {mine}\n  there: {theirs}")
    sys.exit(1)


def line(lines, i):
    """Line i of a transcript as text ("(missing)" past its end)."""
    return lines[i].decode(errors="replace") if i < len(lines) else "(missing)"


if __name__ == "__main__":
    main()
