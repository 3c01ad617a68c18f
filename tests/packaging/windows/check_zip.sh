#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# The portable .zip: one folder holding exactly the program, the Qt DLLs and
# plugins, the MinGW runtime and the licence texts; every DLL that one of its
# files loads is either beside it or part of Windows; the program is a GUI
# program (no console window); the licences say what they must.
# Usage: check_zip.sh ZIP SCRATCH_DIR OBJDUMP WINDOWS_DLL_DIR
# WINDOWS_DLL_DIR holds Wine's own builds of Windows' DLLs, which stand for
# the DLLs that every Windows has.
set -euo pipefail
source "$(dirname "$0")/../check_lib.sh"
zip=$1 scratch=$2 objdump=$3 windows_dlls=$4

rm -rf "$scratch"
mkdir -p "$scratch"
python3 -m zipfile -e "$zip" "$scratch"
folder_name=$(basename "$zip" .zip)
folder=$scratch/$folder_name
expect_equal "top-level folders" "$folder_name" "$(ls "$scratch")"

licences=$(cd "$folder/licenses" && find . -type f | sed 's:^\./::' | LC_ALL=C sort)
for licence in COPYRIGHT.txt LICENSE.txt MINGW-GCC-RUNTIME.txt MINGW-W64.txt THIRD-PARTY-NOTICES.txt \
               Qt/LGPL-3.0-only.txt Qt/SOURCE.txt; do
    grep -q -x -F "$licence" <<<"$licences" || fail "no licences/$licence"
done
expect_equal "program files" "Qt6Core.dll
Qt6Gui.dll
Qt6Widgets.dll
imageformats/qjpeg.dll
libgcc_s_seh-1.dll
libstdc++-6.dll
libwinpthread-1.dll
platforms/qwindows.dll
styles/qwindowsvistastyle.dll
zorvin-temp-conversion.exe" "$(cd "$folder" && find . -type f ! -path './licenses/*' | sed 's:^\./::' | LC_ALL=C sort)"

# What each file loads, found beside it or among Windows' own DLLs.
while IFS= read -r file; do
    while IFS= read -r dll; do
        # api-ms-win-* names are API sets, which Windows' loader maps to its
        # own DLLs.
        [[ -f $folder/$dll || -f $windows_dlls/${dll,,} || ${dll,,} == api-ms-win-* ]] ||
            fail "${file#"$folder"/} loads $dll, which is missing"
    done < <("$objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p')
done < <(find "$folder" -name '*.exe' -o -name '*.dll')

subsystem=$("$objdump" -p "$folder/zorvin-temp-conversion.exe" | grep -E '^Subsystem\s')
[[ $subsystem =~ ^Subsystem[[:space:]]+0+2[[:space:]] ]] || fail "not a GUI program: $subsystem"
# Debug information stays out of the download.
[[ -z $("$objdump" -h "$folder/zorvin-temp-conversion.exe" | grep -F .debug_) ]] || fail "the program is not stripped"

grep -q -F 'apt-get source qt6-base=' "$folder/licenses/Qt/SOURCE.txt" || fail "Qt's SOURCE.txt does not say where the source is"
grep -q 'GNU LESSER GENERAL PUBLIC LICENSE' "$folder/licenses/Qt/"LGPL-3* || fail "no LGPL text"
grep -q -x 'License: OFL-1.1' "$folder/licenses/COPYRIGHT.txt" || fail "no OFL for the font"
grep -q -x 'MIT License' "$folder/licenses/LICENSE.txt" || fail "no licence of the program"
echo "zip: $(stat -c %s "$zip") bytes"
finish
