#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# The cache of Qt for Windows (scripts/windows-qt.sh) in a cache folder of
# its own: what every cache of a Qt built here must do (check_qt_cache.sh),
# and what this one does besides. An entry built before the third-party
# records were kept is not used, and is completed rather than built again:
# the records are copied from Qt's attribution records in the source,
# fetched anew; records missing from the source stop it, named, leaving the
# entry as it was. The complete entry is the real one, linked file by file;
# the source is a stand-in holding a record for each part the notices name.
# Usage: check_windows_qt_cache.sh WINDOWS_QT_SCRIPT REAL_ENTRY SCRATCH_DIR
set -euo pipefail
source "$(dirname "$0")/../check_lib.sh"
script=$1 real=$2 scratch=$3

"$(dirname "$0")/../check_qt_cache.sh" "$script" "$real" "$scratch/common" plugins/platforms/qwindows.dll ||
    fail "the checks every Qt cache passes"

rm -rf "$scratch/cache"
export TEMPCONV_CACHE_DIR=$scratch/cache
entry=$TEMPCONV_CACHE_DIR/qt-windows/$(basename "$real")

# An entry as built before the records were kept.
mkdir -p "$entry"
cp -rs "$(realpath "$real")"/. "$entry"/
rm "$entry/licenses/third-party-records.json"
message=$("$script" --check 2>&1 >/dev/null) && fail "--check used an entry without third-party records"
grep -q "lacks its third-party records; run scripts/windows-qt.sh to add them" <<<"$message" ||
    fail "no word of the missing records: $message"

# A stand-in for Debian's source: a record, a licence text and a copyright
# line for each part the notices name, all but the parts named in LEAVE_OUT.
# apt-get "fetches" it from there.
generator=$(dirname "$script")/qt-third-party-records.py
parts=$(python3 -c 'import importlib.machinery, sys
module = importlib.machinery.SourceFileLoader("notices", sys.argv[1]).load_module()
print("\n".join(part for part, _ in module.SHIPPED))' "$generator")
make_source() { # FOLDER LEAVE_OUT...
    local folder=$1 part
    shift
    while IFS= read -r part; do
        [[ " $* " == *" $part "* ]] && continue
        mkdir -p "$folder/qt6-base-test/src/3rdparty/$part"
        printf 'Licence text of %s\n' "$part" >"$folder/qt6-base-test/src/3rdparty/$part/LICENSE"
        printf '{"Id": "%s", "Name": "Part %s", "QDocModule": "qtcore", "QtUsage": "Used in Qt.",
                 "License": "Test licence", "LicenseId": "MIT", "LicenseFile": "LICENSE",
                 "Copyright": "Copyright %s holders", "Version": "1.%s"}\n' "$part" "$part" "$part" "$part" \
            >"$folder/qt6-base-test/src/3rdparty/$part/qt_attribution.json"
    done <<<"$parts"
    mkdir -p "$folder/bin"
    cat >"$folder/bin/apt-get" <<EOF
#!/bin/sh
# "update" succeeds; "source" unpacks the stand-in where it is run; the
# machine's own configuration is read as ever.
case " \$* " in *" indextargets "*) exec $(command -v apt-get) "\$@" ;; esac
for argument; do
    [ "\$argument" = source ] && exec cp -r "$folder/qt6-base-test" .
done
exit 0
EOF
    chmod +x "$folder/bin/apt-get"
}

# With a record missing, nothing is added, and the part is named.
make_source "$scratch/source-lacking" zlib md4c
if message=$(PATH=$scratch/source-lacking/bin:$PATH "$script" 2>&1 >/dev/null); then
    fail "the records were written without those of zlib and md4c"
else
    grep -q "no qt_attribution.json record in .* for: zlib, md4c" <<<"$message" || fail "no word of the missing records: $message"
fi
[[ ! -e $entry/licenses/third-party-records.json ]] || fail "records were added without every part's"
[[ -f $entry/.complete ]] || fail "a failed completion damaged the entry"
# Its fetched source stays for a retry, as a failed build's does; the next
# try here fetches afresh.
rm -rf "$TEMPCONV_CACHE_DIR/qt-windows/records-$(basename "$entry")"

# With every record, the records are added and the Qt build is kept.
make_source "$scratch/source"
built=$(cat "$entry/.complete")
expect_equal "the completed entry" "$entry" "$(PATH=$scratch/source/bin:$PATH "$script" 2>/dev/null)"
expect_equal "the build of the completed entry" "$built" "$(cat "$entry/.complete")"
records=$entry/licenses/third-party-records.json
if [[ -f $records ]]; then
    # Each part's record, one line of fields: name, version, licence, copyright, licence text.
    fields=$(python3 -c 'import json, sys
for part in json.load(open(sys.argv[1], encoding="utf-8")):
    print(part["id"], part["name"], part["version"], part["licence_id"], part["copyright"], *part["licence_texts"], sep="|")' \
        "$records")
    while IFS= read -r part; do
        expect_equal "the record of $part" "$part|Part $part|1.$part|MIT|Copyright $part holders|Licence text of $part" \
            "$(grep "^$part|" <<<"$fields")"
    done <<<"$parts"
else
    fail "the completion added no records"
fi
expect_equal "a complete entry after completion" "$entry" "$("$script" --check 2>/dev/null)"
expect_equal "what the completion left beside the cache" "$(basename "$entry")" "$(ls "$TEMPCONV_CACHE_DIR/qt-windows")"
rm -rf "$entry"

finish
