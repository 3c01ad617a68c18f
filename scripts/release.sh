#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Makes every download of the checked-out commit, in Release and without
# tests, into dist/, named after the project's version:
#   zorvin-temp-conversion_VERSION_amd64.deb            the Debian package
#   zorvin-temp-conversion-VERSION-windows-x64.zip      the portable Windows program
#   zorvin-temp-conversion-VERSION-windows-x64.exe      the Windows installer
#   zorvin-temp-conversion-VERSION-windows-x64.spdx.json  the Windows download's bill of materials
#   zorvin-temp-conversion-VERSION.tar.gz               the commit's source (git archive)
#   SHA256SUMS                                          their checksums (sha256sum -c SHA256SUMS)
# Installs what is missing first (scripts/install-deps.sh release) and builds
# the Qt for Windows once per machine (scripts/windows-qt.sh). A dry run does
# neither: it configures with what is there, a Qt for Windows already built
# among it, and fails naming what is missing.
#
# The same commit gives the same bytes: SOURCE_DATE_EPOCH is the commit's
# time unless set. With TEMPCONV_SIGN_PKCS12 and TEMPCONV_SIGN_PASSWORD_FILE
# set, the Windows program, the installer and the uninstaller it writes are
# signed with that certificate (packaging/windows/authenticode.sh), still
# reproducibly. Everything is made in build-dist/ and moves into dist/ only
# when all of it is there: a failure leaves dist/ as it was. Both builds are
# configured afresh, so that nothing an earlier run left in their caches
# changes a release.
#
# Usage: scripts/release.sh             make the downloads
#        scripts/release.sh --dry-run   check, configure, and list what it would make,
#                                       installing and building nothing
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)

fail() {
    echo "release.sh: $*" >&2
    exit 1
}

dry_run=no
case $#:${1:-} in
    1:--dry-run) dry_run=yes ;;
    0:) ;;
    *) fail "usage: scripts/release.sh [--dry-run]" ;;
esac

git rev-parse --verify -q HEAD >/dev/null || fail "$PWD is not a git checkout with a commit: a release is made of a commit"
commit=$(git rev-parse --short HEAD)
# The downloads are built from the work tree, and the source archive is the
# commit: with changes beside the commit they would not match.
changes=$(git status --porcelain --untracked-files=normal)
if [[ -n $changes ]]; then
    fail "the work tree differs from commit $commit (git status lists $(wc -l <<<"$changes") change(s)): the source archive would hold the commit, not these uncommitted changes, and the programs would not match it. Commit or stash them, then run this again; dist/ is unchanged."
fi

[[ $dry_run == yes ]] || scripts/install-deps.sh release

authenticode=$PWD/packaging/windows/authenticode.sh
if [[ -n ${TEMPCONV_SIGN_PKCS12:-}${TEMPCONV_SIGN_PASSWORD_FILE:-} ]]; then
    # CPack signs from folders of its own.
    [[ -z ${TEMPCONV_SIGN_PKCS12:-} ]] || TEMPCONV_SIGN_PKCS12=$(realpath -m "$TEMPCONV_SIGN_PKCS12")
    [[ -z ${TEMPCONV_SIGN_PASSWORD_FILE:-} ]] || TEMPCONV_SIGN_PASSWORD_FILE=$(realpath -m "$TEMPCONV_SIGN_PASSWORD_FILE")
    export TEMPCONV_SIGN_PKCS12 TEMPCONV_SIGN_PASSWORD_FILE
    "$authenticode" check || fail "nothing was built; dist/ is unchanged"
    signing="signed with $TEMPCONV_SIGN_PKCS12"
else
    signing="not signed"
    echo "release.sh: no certificate given (TEMPCONV_SIGN_PKCS12, TEMPCONV_SIGN_PASSWORD_FILE): the Windows program, installer and uninstaller are not signed"
fi

SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
jobs=${TEMPCONV_JOBS:-$(nproc)}
work=$PWD/build-dist
linux=$work/linux
windows=$work/windows
release_options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTEMPCONV_BUILD_BENCH=OFF)

if [[ $dry_run == yes ]]; then
    windows_qt=$(scripts/windows-qt.sh --check) ||
        fail "a dry run builds no Qt for Windows: scripts/windows-qt.sh builds it, as a release does"
else
    windows_qt=$(scripts/windows-qt.sh)
fi
echo "release.sh: configuring the Linux and the Windows build in $work"
cmake --fresh -S . -B "$linux" "${release_options[@]}" >/dev/null
cmake --fresh -S . -B "$windows" --toolchain cmake/mingw-w64-x86_64.cmake "${release_options[@]}" \
    -DTEMPCONV_WINDOWS_QT="$windows_qt" -DTEMPCONV_BUILD_UI=ON >/dev/null

# What CPack was configured with: the names and the version of the packages.
cpack_value() { # CPACK_CONFIG VARIABLE
    sed -n "s/^set($2 \"\\(.*\\)\")\$/\\1/p" "$1"
}
name=$(cpack_value "$linux/CPackConfig.cmake" CPACK_PACKAGE_NAME)
version=$(cpack_value "$linux/CPackConfig.cmake" CPACK_PACKAGE_VERSION)
windows_name=$(cpack_value "$windows/CPackConfig.cmake" CPACK_PACKAGE_FILE_NAME)
[[ -n $name && -n $version && -n $windows_name ]] || fail "the configured builds name no package or version"
[[ $(cpack_value "$windows/CPackConfig.cmake" CPACK_PACKAGE_VERSION) == "$version" ]] ||
    fail "the Linux and the Windows build disagree on the version"
downloads=("${name}_${version}_$(dpkg --print-architecture).deb" "$windows_name.zip" "$windows_name.exe"
           "$windows_name.spdx.json" "$name-$version.tar.gz" SHA256SUMS)
if [[ $dry_run == yes ]]; then
    echo "release.sh: version $version of commit $commit, $signing, would make in dist/:"
    printf '%s\n' "${downloads[@]}"
    exit 0
fi

staging=$work/dist
rm -rf "$staging" "$work/packages-linux" "$work/packages-windows"
mkdir -p "$staging"

echo "release.sh: building the Debian package ($(($(date +%s) - started)) s so far)"
cmake --build "$linux" -j"$jobs" >"$work/linux.log" 2>&1 || { tail -n 40 "$work/linux.log" >&2; fail "the Linux build failed (whole log: $work/linux.log)"; }
cpack -G DEB --config "$linux/CPackConfig.cmake" -B "$work/packages-linux" >>"$work/linux.log" 2>&1 ||
    { tail -n 40 "$work/linux.log" >&2; fail "making the Debian package failed (whole log: $work/linux.log)"; }
echo "release.sh: building the Windows zip and installer, $signing ($(($(date +%s) - started)) s so far)"
cmake --build "$windows" -j"$jobs" >"$work/windows.log" 2>&1 || { tail -n 40 "$work/windows.log" >&2; fail "the Windows build failed (whole log: $work/windows.log)"; }
cpack -G "ZIP;NSIS" --config "$windows/CPackConfig.cmake" -B "$work/packages-windows" >>"$work/windows.log" 2>&1 ||
    { grep -E 'authenticode.sh|Error|error' "$work/windows.log" | tail -n 20 >&2; fail "making the Windows packages failed (whole log: $work/windows.log)"; }
cp "$work/packages-linux"/*.deb "$work/packages-windows"/*.zip "$work/packages-windows"/*.exe "$staging"/

"$PWD/packaging/windows/third_party.py" sbom "$windows/packaging/windows/third-party-records.json" "$SOURCE_DATE_EPOCH" \
    "$staging/$windows_name.spdx.json"
git archive --format=tar.gz --prefix="$name-$version/" -o "$staging/$name-$version.tar.gz" HEAD
(cd "$staging" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%P\n' | LC_ALL=C sort |
    xargs -d '\n' sha256sum >SHA256SUMS)

made=$(cd "$staging" && ls -1 | LC_ALL=C sort)
[[ $made == "$(printf '%s\n' "${downloads[@]}" | LC_ALL=C sort)" ]] ||
    fail "made other files than expected:"$'\n'"$made"
# Only a complete set replaces what dist/ held.
rm -rf "$work/dist-old"
[[ ! -e dist ]] || mv dist "$work/dist-old"
mv "$staging" dist
rm -rf "$work/dist-old"
echo "release.sh: version $version of commit $commit, $signing, in $(($(date +%s) - started)) s, in dist/:"
(cd dist && ls -l --time-style=+ "${downloads[@]}" | awk '{printf "%12s  %s\n", $5, $NF}')
