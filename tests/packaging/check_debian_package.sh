#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
# Builds the Debian package with CPack from the install rules and checks it as
# apt and the archive tools would: its control fields and dependencies, the
# files it ships (the icon at every size of the theme among them), a stripped
# program, and no lintian error. Given a FORTIFY_PROBE (an object compiled
# with the program's flags, or "unoptimized" where fortification cannot
# work), it also checks the program's hardening.
# Usage: check_debian_package.sh CPACK BUILD_DIR SCRATCH_DIR VERSION [FORTIFY_PROBE]
set -euo pipefail
source "$(dirname "$0")/check_lib.sh"

cpack=$1 build=$2 scratch=$3 version=$4 fortify_probe=${5:-}
package=zorvin-temp-conversion
app_id=org.zorvin.TempConversion

make_debian_package "$cpack" "$build" "$scratch" "$version"

while IFS='|' read -r field expected; do
    expect_equal "control field $field" "$expected" "$(dpkg-deb -f "$deb" "$field")"
done <<EOT
Package|$package
Version|$version
Section|utils
Priority|optional
Architecture|$(dpkg --print-architecture)
Recommends|qt6-wayland
EOT

# dpkg-shlibdeps finds the linked Qt and C++ libraries; the font is added by
# hand because the program finds it only through fontconfig.
depends=$(dpkg-deb -f "$deb" Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
# Debian 13 names Qt's core library libqt6core6t64 (its 64-bit time
# transition), and provides libqt6core6 under that name.
for needed in libc6 'libstdc\+\+6' 'libqt6core6(t64)?' libqt6gui6 libqt6widgets6 fonts-linuxlibertine; do
    grep -q -x -E "$needed" <<<"$depends" || fail "Depends lacks $needed: $(dpkg-deb -f "$deb" Depends)"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's:^\./:/:')
for path in \
    /usr/bin/$package \
    /usr/share/applications/$app_id.desktop \
    /usr/share/metainfo/$app_id.metainfo.xml \
    /usr/share/man/man1/$package.1.gz \
    /usr/share/doc/$package/copyright \
    /usr/share/doc/$package/changelog.gz; do
    grep -q -x -F "$path" <<<"$contents" || fail "the package lacks $path"
done
# Only the rules above go in: nothing from the build tree or the tests.
unexpected=$(grep -v -E '/$|^/usr/(bin|share/(applications|metainfo|icons/hicolor|man/man1|doc/'"$package"'))/' <<<"$contents" || true)
[[ -z "$unexpected" ]] || fail "unexpected files in the package:"$'\n'"$unexpected"

dpkg-deb -x "$deb" "$scratch/root"
check_theme_icons "$scratch/root/usr/share/icons/hicolor" "$app_id"
expect_equal "newest changelog entry" "$version" \
    "$(zcat "$scratch/root/usr/share/doc/$package/changelog.gz" | sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p')"
program=$scratch/root/usr/bin/$package
file -b "$program" | grep -q ', stripped' || fail "the program is not stripped: $(file -b "$program")"

# The hardening Debian's build flags give: a position-independent executable,
# relocations made read-only after start (GNU_RELRO) and all resolved at
# start (BIND_NOW), a stack protector, fortified C library calls.
if [[ -n "$fortify_probe" ]]; then
    dynamic=$(readelf -d -W "$program")
    readelf -h "$program" | grep -q 'Type: *DYN' || fail "the program is not position-independent"
    grep -q 'FLAGS_1.*PIE' <<<"$dynamic" || fail "the program's FLAGS_1 lacks PIE"
    grep -q -E 'BIND_NOW|FLAGS_1.* NOW' <<<"$dynamic" || fail "the program is not linked with BIND_NOW"
    readelf -l -W "$program" | grep -q GNU_RELRO || fail "the program has no GNU_RELRO segment"
    # Read whole first: grep -q ends at its first match, and under pipefail
    # the writer it leaves behind on a long list fails the pipe.
    imports=$(nm -D --undefined-only "$program")
    grep -q ' __stack_chk_fail' <<<"$imports" || fail "the program imports no __stack_chk_fail"
    fortified=$(awk '$NF ~ /^__.*_chk@/ {print $NF}' <<<"$imports" | tr '\n' ' ')
    echo "hardening: PIE, GNU_RELRO, BIND_NOW, __stack_chk_fail; fortified imports: ${fortified:-none}"
    if [[ "$fortify_probe" == unoptimized ]]; then
        echo "fortification not checked: it works only in optimized builds"
    else
        nm "$fortify_probe" | grep -q ' U __memcpy_chk' ||
            fail "the program's flags do not fortify C library calls ($fortify_probe has no __memcpy_chk)"
    fi
fi

# Errors fail; warnings and notes are printed for whoever reads the test log.
# Run as root (as CI is), lintian says it would rather not: not a finding.
lintian_status=0
lintian_output=$(lintian --fail-on error --display-info "$deb" 2>&1) || lintian_status=$?
lintian_output=$(grep -v "running with root privileges" <<<"$lintian_output" || true)
if ((lintian_status != 0)); then
    fail "lintian found errors:"$'\n'"$lintian_output"
elif [[ -n "$lintian_output" ]]; then
    echo "lintian:"$'\n'"$lintian_output"
fi

finish
