#!/usr/bin/env python3
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
"""Writes the fuzzer's seed entries to corpus/ as UTF-16LE files.

Run it after changing the list; the files it writes are committed.
"""
from pathlib import Path

SEEDS = {
    "boiling": "212",
    "minus_forty": "-40",
    "fraction": "98.6",
    "blank_between_digits": "1 000",
    "scale_letter": "212 F",
    "comma": "37,5",
    "tabs_and_line_feeds": "\t-\n4 0",
    "hex": "&H64",
    "octal": "&O144",
    "letters": "abc",
    "empty": "",
    "lone_minus": "-",
    "lone_point": ".",
    "plus_minus": "+-5",
    "hex_without_digits": "&H",
    "exponent_without_digits": "1e",
    "largest_exponent": "1E308",
    "beyond_range": "1e400",
    "negative_large": "-1e308",
    "largest_double": "1.7976931348623157e308",
    "smallest_subnormal": "4.9406564584124654e-324",
    "nines_2000": "9" * 2000,
    "hex_300_f": "&H" + "F" * 300,
    "hex_tie_to_even_down": "&H20000000000001",
    "hex_tie_to_even_up": "&H20000000000003",
    "exponent_30_digits": "1e" + "9" * 30,
    "negative_exponent_30_digits": "5e-" + "1" * 30,
    "full_width_digits": "\uff11\uff12",
    "arabic_indic_digits": "\u0661\u0662",
    "lone_surrogate": "\ud800" + "5",
    "nul_inside": "1\x002",
}

corpus = Path(__file__).resolve().parent / "corpus"
corpus.mkdir(exist_ok=True)
for name, entry in SEEDS.items():
    (corpus / name).write_bytes(entry.encode("utf-16-le", errors="surrogatepass"))
