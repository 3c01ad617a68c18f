#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
# Installs the build into a scratch root with prefix /usr, as a distribution
# would, and checks what a desktop finds there: the program, a valid menu
# entry and AppStream file that point at it and at each other, and the icon
# at every size of the theme, each at the size its folder promises and drawn
# for it; then that the uninstall target removes it all again.
# Usage: check_install_tree.sh CMAKE BUILD_DIR SCRATCH_DIR VERSION SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/check_lib.sh"

cmake=$1 build=$2 scratch=$3 version=$4 source=$5
app_id=org.zorvin.TempConversion
program=zorvin-temp-conversion

rm -rf "$scratch"
"$cmake" --install "$build" --prefix "$scratch/usr" >/dev/null
share=$scratch/usr/share
desktop=$share/applications/$app_id.desktop
metainfo=$share/metainfo/$app_id.metainfo.xml

[[ -x "$scratch/usr/bin/$program" ]] || fail "usr/bin/$program is missing or not executable"
[[ -f "$desktop" ]] || fail "the desktop file is missing"
[[ -f "$metainfo" ]] || fail "the AppStream file is missing"
# Nothing below can be checked without these.
((failures == 0)) || finish

expect_silent "desktop-file-validate" desktop-file-validate "$desktop"
# --strict fails on anything above a pedantic hint (the one pedantic hint
# left asks for a lowercase id, which the program's id is not). The file
# names its developer in AppStream 0.16's form and in 1.0's: each validator's
# note on the other's form is all it may say beyond pedantic hints.
expect_valid_appstream() { # WHAT COMMAND...
    local what=$1 output others
    shift
    output=$("$@" 2>&1) && return
    others=$(grep -E '^ *[EWI]: ' <<<"$output" |
             grep -v -E ': (unknown-tag developer|developer-name-tag-deprecated)$' || true)
    if [[ -n $others ]] || ! grep -q -E '^ *[EWI]: ' <<<"$output"; then
        fail "$what failed:"$'\n'"$output"
    fi
}
expect_valid_appstream "appstreamcli validate" appstreamcli validate --no-net --strict "$metainfo"
# validate-tree also checks that the launchable names an installed desktop
# file; the icons are checked below.
expect_valid_appstream "appstreamcli validate-tree" appstreamcli validate-tree --no-net --strict "$scratch"

# The menu entry starts the installed program and names the window.
expect_equal "desktop Exec" "$program" "$(desktop_key "$desktop" Exec)"
expect_equal "desktop Icon" "$app_id" "$(desktop_key "$desktop" Icon)"
expect_equal "desktop StartupWMClass" "$program" "$(desktop_key "$desktop" StartupWMClass)"

# The software centre shows the same program as the menu.
expect_equal "AppStream id" "$app_id" "$(xml_text "$metainfo" id)"
expect_equal "AppStream launchable" "$app_id.desktop" "$(xml_text "$metainfo" launchable)"
expect_equal "AppStream name" "$(desktop_key "$desktop" Name)" "$(xml_text "$metainfo" name)"
expect_equal "AppStream binary" "$program" "$(xml_text "$metainfo" binary)"
expect_equal "AppStream newest release" "$version" \
    "$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$metainfo" | head -n 1)"

# The screenshot is published from the repository under the home page: the
# file the address names must be there.
homepage=$(sed -n 's:.*<url type="homepage">\(.*\)</url>.*:\1:p' "$metainfo")
screenshot=$(xml_text "$metainfo" image)
if [[ "$screenshot" == "$homepage"/* ]]; then
    [[ -f "$source/${screenshot#"$homepage"/}" ]] || fail "the screenshot $screenshot is not in the repository"
else
    fail "the screenshot $screenshot is not under the home page $homepage"
fi

check_theme_icons "$share/icons/hicolor" "$app_id"

# The uninstall target takes every installed file away again, and the
# program's own folder, and a second run, with nothing left to remove, still
# succeeds. Only the folders shared with other programs stay.
expect_success "the uninstall target" "$cmake" --build "$build" --target uninstall
left=$(find "$scratch" ! -type d)
[[ -z "$left" ]] || fail "the uninstall target left files behind:"$'\n'"$left"
left=$(find "$scratch" -type d -name 'zorvin-temp-conversion')
[[ -z "$left" ]] || fail "the uninstall target left the program's own folders behind:"$'\n'"$left"
expect_success "the uninstall target, run again" "$cmake" --build "$build" --target uninstall

finish
