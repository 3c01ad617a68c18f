#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
# The Debian package built on this machine, installed as a Debian 13 user
# installs it: on a throwaway copy of the Debian 13 root
# (scripts/debian13-root.sh), apt installs it with what it depends on, which
# Debian 13 provides under its own names (libqt6core6t64 provides
# libqt6core6); its menu entry validates there; the installed program starts
# and converts, driven through its menus on the accessibility bus; and
# purged, it leaves none of its files behind. Nothing is downloaded: what the
# package needs must already be in the root, as Debian 13's Qt is.
# Usage: check_package_on_debian13.sh CPACK BUILD_DIR SCRATCH_DIR VERSION SOURCE_DIR
#        (inside the root: check_package_on_debian13.sh --inside DEB SOURCE_DIR)
set -euo pipefail
source "$(dirname "$0")/check_lib.sh"
package=zorvin-temp-conversion
app_id=org.zorvin.TempConversion

if [[ $1 == --inside ]]; then
    deb=$2 source=$3
    # The root keeps no package lists, so apt takes what the package needs
    # from what is installed, or fails naming it.
    output=$(apt-get install -y "$deb" 2>&1) ||
        { fail "apt could not install $(basename "$deb") on Debian 13:"$'\n'"$output"; finish; }
    expect_equal "the package's state" "install ok installed" "$(dpkg-query -W -f='${Status}' "$package")"
    mapfile -t files < <(dpkg-query -L "$package" | while read -r path; do [[ -d $path ]] || echo "$path"; done)
    desktop=/usr/share/applications/$app_id.desktop
    expect_silent "desktop-file-validate" desktop-file-validate "$desktop"
    expect_equal "the menu entry's command" "Exec=$package" "$(grep '^Exec=' "$desktop")"
    # The program on the command's path, converting and reporting as it does
    # in the build tree.
    expect_success "the installed program started and converted" \
        "$source/tests/ui/support/in_accessibility_session.sh" \
        "$source/tests/ui/accessibility/actions_behind_the_report.py" "$(command -v "$package")"
    output=$(apt-get purge -y "$package" 2>&1) || fail "apt could not purge $package:"$'\n'"$output"
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'installed' &&
        fail "$package is still known to dpkg after the purge"
    for path in "${files[@]}"; do
        [[ ! -e $path ]] || fail "$path is left after the purge"
    done
    echo "installed, started, converted and purged on Debian 13 (${#files[@]} files)"
    finish
    exit 0
fi

cpack=$1 build=$2 scratch=$3 version=$4 source=$5
make_debian_package "$cpack" "$build" "$scratch" "$version"
# The clone, where the package and this script lie, is bound into the root.
cd "$source"
scripts/debian13-root.sh run --throwaway --as-root "$source/tests/packaging/check_package_on_debian13.sh" \
    --inside "$deb" "$source"
