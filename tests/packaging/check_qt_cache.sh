#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# A cache of a Qt built from Debian's source (scripts/windows-qt.sh) in a
# cache folder of its own: --check names the entry
# it looks for; a complete entry is used; an interrupted build's entry (no
# completion mark), a damaged one (a file it needs gone) and a mislabelled
# one (its Qt says another version) are not; a failed source download stops
# with a message saying what failed and how to retry, and puts nothing in
# the cache. The complete entry is the real one, linked file by file.
# Usage: check_qt_cache.sh QT_SCRIPT REAL_ENTRY SCRATCH_DIR NEEDED_FILE
set -euo pipefail
source "$(dirname "$0")/check_lib.sh"
script=$1 real=$2 scratch=$3 needed=$4

rm -rf "$scratch"
mkdir -p "$scratch"
export TEMPCONV_CACHE_DIR=$scratch/cache

message=$("$script" --check 2>&1 >/dev/null) && fail "--check found Qt in an empty cache"
entry=$(sed -n 's/.*in the cache (\(.*\)); run .*/\1/p' <<<"$message")
expect_equal "the entry's name" "$(basename "$real")" "$(basename "$entry")"
[[ $entry == "$TEMPCONV_CACHE_DIR"/* ]] || fail "entry outside the cache folder: $entry"

link_real_entry() {
    rm -rf "$entry"
    mkdir -p "$entry"
    cp -rs "$(realpath "$real")"/. "$entry"/
}

link_real_entry
expect_equal "a complete entry" "$entry" "$("$script" --check 2>/dev/null)"
rm "$entry/.complete"
"$script" --check >/dev/null 2>&1 && fail "an entry without its completion mark was used"
link_real_entry
rm "$entry/$needed"
"$script" --check >/dev/null 2>&1 && fail "an entry without $needed was used"
# Qt writes its version into Qt6ConfigVersionImpl.cmake (6.8) or
# Qt6ConfigVersion.cmake (6.4): each copied with another version in it.
link_real_entry
for file in "$entry"/lib/cmake/Qt6/Qt6ConfigVersion*.cmake; do
    rm "$file"
    sed 's/set(PACKAGE_VERSION "[0-9.]*")/set(PACKAGE_VERSION "6.99.0")/' \
        "$(realpath "$real")/lib/cmake/Qt6/${file##*/}" >"$file"
done
grep -q 'PACKAGE_VERSION "6.99.0"' "$entry"/lib/cmake/Qt6/Qt6ConfigVersion*.cmake || fail "no version found to change"
"$script" --check >/dev/null 2>&1 && fail "an entry whose Qt says another version was used"
rm -rf "$entry"

# A download that fails: apt-get answers as it does without a network, but
# still reads this machine's own configuration, which needs none.
mkdir -p "$scratch/offline"
cat >"$scratch/offline/apt-get" <<EOF
#!/bin/sh
case " \$* " in *" indextargets "*) exec $(command -v apt-get) "\$@" ;; esac
echo "E: could not resolve archive.invalid" >&2
exit 100
EOF
chmod +x "$scratch/offline/apt-get"
if message=$(PATH=$scratch/offline:$PATH "$script" 2>&1 >/dev/null); then
    fail "the build went on without the source"
else
    grep -q "could not read Debian's source index" <<<"$message" || fail "no word of what failed: $message"
    grep -q "run scripts/${script##*/} (or scripts/test.sh) again to retry" <<<"$message" ||
        fail "no word of how to retry: $message"
fi
[[ ! -e $entry ]] || fail "a failed download left an entry in the cache"
"$script" --check >/dev/null 2>&1 && fail "a failed download left its Qt to use"
finish
