#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# The version is written once, as CMake's project version: changed there in
# a copy of the source (to 2.7.3, shown as "2.07"), everything that names it
# follows, as the release command configures its builds (release.sh
# --dry-run): the names of the downloads, the Debian package's version and
# its changelog, the AppStream release, the manual page, the Windows version
# record and manifest of the program file, the installer's Apps & features
# entry (CPack's version) and the bill of materials. The dry run refuses an
# argument it does not know, installs nothing and builds no Qt for Windows
# (stand-ins for both fail if asked to), and configures afresh: a setting
# that an earlier configure left in the Linux build's cache (no window, and
# so no package) is not kept.
# Usage: check_version_everywhere.sh SOURCE_DIR SCRATCH_DIR WINDRES WINDOWS_QT
set -euo pipefail
source "$(dirname "$0")/../check_lib.sh"
source_dir=$1 scratch=$2 windres=$3 windows_qt=$4
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$scratch"
copy=$scratch/source
mkdir -p "$copy"
git -C "$source_dir" ls-files -z | tar -C "$source_dir" --null -T - -cf - | tar -C "$copy" -xf -
sed -i 's/^\(project([A-Za-z]* VERSION \)[0-9.]*/\12.7.3/' "$copy/CMakeLists.txt"
grep -q '^project([A-Za-z]* VERSION 2\.7\.3 ' "$copy/CMakeLists.txt" || { fail "no project version to change"; finish; }
# The stand-ins: the Qt for Windows is this tree's, and only asked for.
cat >"$copy/scripts/install-deps.sh" <<'EOF'
#!/bin/sh
echo "install-deps.sh $*: a dry run installs nothing" >&2
exit 1
EOF
cat >"$copy/scripts/windows-qt.sh" <<EOF
#!/bin/sh
[ "\$*" = --check ] || { echo "windows-qt.sh \$*: a dry run builds no Qt" >&2; exit 1; }
echo '$windows_qt'
EOF
(cd "$copy" && git init -q -b main . && git add -A &&
    git -c user.name=Test -c user.email=test@zorvin.example commit -q -m "Version 2.07")

status=0
output=$(cd "$copy" && scripts/release.sh --dry-run --sign 2>&1) || status=$?
((status != 0)) || fail "release.sh --dry-run --sign went on"
expect_equal "release.sh --dry-run --sign" "release.sh: usage: scripts/release.sh [--dry-run]" "$output"

cmake -S "$copy" -B "$copy/build-dist/linux" -DTEMPCONV_BUILD_UI=OFF -DBUILD_TESTING=OFF >"$scratch/earlier-configure.log"
listing=$(cd "$copy" && scripts/release.sh --dry-run 2>"$scratch/dry-run.log") ||
    { fail "release.sh --dry-run failed:"$'\n'"$(tail -n 20 "$scratch/dry-run.log")"; finish; }
expect_equal "the downloads' names" "zorvin-temp-conversion_2.07_amd64.deb
zorvin-temp-conversion-2.07-windows-x64.zip
zorvin-temp-conversion-2.07-windows-x64.exe
zorvin-temp-conversion-2.07-windows-x64.spdx.json
zorvin-temp-conversion-2.07.tar.gz
SHA256SUMS" "$(tail -n 6 <<<"$listing")"

linux=$copy/build-dist/linux
windows=$copy/build-dist/windows
cpack_version() { sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$1/CPackConfig.cmake"; }
expect_equal "the Debian package's version" 2.07 "$(cpack_version "$linux")"
expect_equal "the installer's version (Apps & features)" 2.07 "$(cpack_version "$windows")"
expect_equal "the AppStream release" 2.07 \
    "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$linux/packaging/org.zorvin.TempConversion.metainfo.xml")"
expect_equal "the changelog's newest entry" 2.07 "$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$linux/packaging/changelog")"
expect_equal "the manual page's version" "zorvin-temp-conversion 2.07" \
    "$(sed -n 's/^\.TH [^"]*"\([^"]*\)".*/\1/p' "$linux/packaging/zorvin-temp-conversion.1")"
# The resources as the Windows build compiles them, read back.
expect_success "the Windows version record and manifest" "$(dirname "$here")/check_windows_resources.sh" \
    "$windows/ui/zorvin-temp-conversion.rc" "$windres" "$copy/assets/icon/icon.ico" "$scratch/resources" 2.7.3.0 2.07
"$copy/packaging/windows/third_party.py" sbom "$windows/packaging/windows/third-party-records.json" 0 "$scratch/sbom.json"
expect_equal "the bill of materials' program and name" "2.07 zorvin-temp-conversion-2.07-windows-x64" \
    "$(python3 -c 'import json, sys
document = json.load(open(sys.argv[1]))
print(document["packages"][0]["versionInfo"], document["name"])' "$scratch/sbom.json")"
finish
