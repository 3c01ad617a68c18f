#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# The cache of Qt for Windows (scripts/windows-qt.sh) in a cache folder of
# its own: a complete entry is used; an interrupted build's entry (no
# completion mark) or a damaged one (a file gone) is not; a failed source
# download stops with a message saying what failed and how to retry, and
# puts nothing in the cache. The complete entry is the real one, linked
# file by file.
# Usage: check_windows_qt_cache.sh WINDOWS_QT_SCRIPT REAL_ENTRY SCRATCH_DIR
set -euo pipefail
source "$(dirname "$0")/../check_lib.sh"
script=$1 real=$2 scratch=$3

rm -rf "$scratch"
mkdir -p "$scratch"
export TEMPCONV_CACHE_DIR=$scratch/cache

# --check names the entry it looks for when that is missing.
message=$("$script" --check 2>&1 >/dev/null) && fail "--check found Qt in an empty cache"
entry=$(sed -n 's/.*in the cache (\(.*\)); run .*/\1/p' <<<"$message")
expect_equal "the entry's name" "$(basename "$real")" "$(basename "$entry")"
[[ $entry == "$TEMPCONV_CACHE_DIR"/* ]] || fail "entry outside the cache folder: $entry"

mkdir -p "$entry"
cp -rs "$(realpath "$real")"/. "$entry"/
expect_equal "a complete entry" "$entry" "$("$script" --check 2>/dev/null)"
rm "$entry/.complete"
"$script" --check >/dev/null 2>&1 && fail "an entry without its completion mark was used"
touch "$entry/.complete"
rm "$entry/plugins/platforms/qwindows.dll"
"$script" --check >/dev/null 2>&1 && fail "an entry without the windows platform plugin was used"
rm -rf "$entry"

# A download that fails: apt-get answers as it does without a network.
mkdir -p "$scratch/offline"
printf '#!/bin/sh\necho "E: could not resolve deb.debian.org" >&2\nexit 100\n' >"$scratch/offline/apt-get"
chmod +x "$scratch/offline/apt-get"
if message=$(PATH=$scratch/offline:$PATH "$script" 2>&1 >/dev/null); then
    fail "the build went on without the source"
else
    grep -q "could not read Debian's source index" <<<"$message" || fail "no word of what failed: $message"
    grep -q "run scripts/windows-qt.sh (or scripts/test.sh) again to retry" <<<"$message" ||
        fail "no word of how to retry: $message"
fi
[[ ! -e $entry ]] || fail "a failed download left an entry in the cache"
"$script" --check >/dev/null 2>&1 && fail "a failed download left Qt for Windows to use"
finish
