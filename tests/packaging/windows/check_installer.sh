#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# The installer as an administrator uses it, under Wine in a fresh prefix:
# a silent install (/S) puts the program folder under Program Files, a
# Start-menu shortcut for all users that starts the program (and so shows its
# icon), and an Apps & features entry with name, version and publisher; the
# installed program starts; the Start menu holds no Uninstall shortcut and
# TEMP nothing of the installer's; while the program runs, neither a silent
# uninstall nor a silent install over it changes anything: both end with
# status 2 and say why in the setup log; the uninstaller started as a user
# starts it asks to close the program, and once it is closed (status 0),
# Retry removes all of it, files and registry, leaving the prefix as it was.
# "Start now" on the installer's last page starts the program through
# Explorer, as the desktop's user, never itself with its administrator
# rights: read from the installer's script as makensis compiled it, which
# CPack leaves beside the installer.
# Usage: check_installer.sh INSTALLER.exe SCRATCH_DIR DISPLAY_VERSION
set -euo pipefail
installer=$1 scratch=$2 version=$3
source "$(dirname "$0")/wine_program.sh"
source "$(dirname "$0")/../check_lib.sh"

rm -rf "$scratch"
mkdir -p "$scratch"
prefix=$scratch/wine-prefix
drive_c=$prefix/drive_c
folder="$drive_c/Program Files/$title"
start_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$title"
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\zorvin-temp-conversion"

# Runs a Windows command in the prefix and waits for every process it started.
wine_wait() { WINE_RUN_WAIT=1 "$wine_run" "$prefix" none "$@"; }
# The value of NAME under the uninstall key, as reg prints it.
registry_value() { # NAME
    wine_wait reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
# Everything in the prefix's drive C: and registry that mentions the program.
traces() {
    wine_wait wineboot --shutdown >/dev/null 2>&1 || true
    {
        find "$drive_c" -iname '*zorvin*'
        grep -i -l zorvin "$prefix"/*.reg || true
    } | sort
}

# What is in the prefix's TEMP folders (the user's and Windows').
temp_files() { find "$drive_c" -ipath '*/temp/*' -printf '%P\n' | LC_ALL=C sort; }

wine_wait wineboot --init >/dev/null 2>&1
expect_equal "traces before the install" "" "$(traces)"
temp_before=$(temp_files)
wine_wait "$installer" /S || fail "silent install failed with status $?"
expect_equal "TEMP after the install" "$temp_before" "$(temp_files)"

for file in zorvin-temp-conversion.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
            imageformats/qjpeg.dll licenses/LICENSE.txt licenses/THIRD-PARTY-NOTICES.txt Uninstall.exe; do
    [[ -f $folder/$file ]] || fail "not installed: $file"
done
shortcut="$start_menu/$title.lnk"
# No Uninstall shortcut: Windows' guidelines send users to Apps & features.
expect_equal "the Start-menu folder" "$title.lnk" "$(ls "$start_menu" 2>&1)"
if [[ -f $shortcut ]]; then
    # A shortcut without an icon of its own shows its target's, the program's.
    strings -el "$shortcut" | grep -q -F 'zorvin-temp-conversion.exe' ||
        fail "the shortcut does not start the program: $(strings -el "$shortcut")"
else
    fail "no Start-menu shortcut for all users: $(find "$drive_c" -name '*.lnk')"
fi
expect_equal "Apps & features name" "$title" "$(registry_value DisplayName)"
expect_equal "Apps & features version" "$version" "$(registry_value DisplayVersion)"
expect_equal "Apps & features publisher" "Zorvin" "$(registry_value Publisher)"
[[ $(registry_value DisplayIcon) == *zorvin-temp-conversion.exe* ]] ||
    fail "Apps & features icon: $(registry_value DisplayIcon)"
uninstall_command=$(registry_value UninstallString)
[[ $uninstall_command == *Uninstall.exe* ]] || fail "uninstall command: $uninstall_command"

# What the last page does when "Start now" is ticked: the commands between
# its test of the box and the label past them, a function it calls standing
# for that function's commands.
start_now_commands() { # PREPROCESSED_SCRIPT
    local commands
    commands=$(sed -n '/^StrCmp $MUI_TEMP1 "1" 0 mui.finish_norun$/,/^mui.finish_norun:$/{//!p}' <<<"$1")
    if [[ $commands =~ ^Call\ \"?([A-Za-z_.]+)\"?$ ]]; then
        commands=$(sed -n "/^Function \"\\?${BASH_REMATCH[1]}\"\\?\$/,/^FunctionEnd\$/{//!p}" <<<"$1")
    fi
    echo "$commands"
}
nsis_script=$(find "$(dirname "$installer")/_CPack_Packages" -path '*/NSIS/project.nsi')
script=$(cd "$(dirname "$nsis_script")" && makensis -PPO project.nsi 2>&1) || fail "makensis -PPO:"$'\n'"$script"
expect_equal "what Start now runs" "Exec '\"\$WINDIR\\explorer.exe\" \"\$INSTDIR\\zorvin-temp-conversion.exe\"'" \
    "$(start_now_commands "$script")"
((failures == 0)) || finish

# Every installed file with its size and time, and the Apps & features
# entry: what a setup that stops must leave as it was. Read without waiting
# for the prefix's other processes, the program among them.
installation() {
    (cd "$folder" && find . -printf '%y %P %s %T@\n' | LC_ALL=C sort)
    "$wine_run" "$prefix" none reg query "$uninstall_key" | tr -d '\r'
}
# The setup log in the TEMP folder, which a silent setup writes instead of
# showing a message.
setup_log() { find "$drive_c" -name zorvin-temp-conversion-setup.log -exec cat {} + | tr -d '\r'; }

start_program "$prefix" "$folder/zorvin-temp-conversion.exe"
installed=$(installation)
# The uninstaller copies itself away and returns at once unless told where
# the installation is (_?=, the rest of its command line, unquoted), as the
# installer and a script that waits for it tell it; then it returns its
# status. A batch file passes the command line as it is written. The
# program's window stays open throughout: these wait for their own process
# only.
windows_folder="C:\\Program Files\\$title"
printf '@"%s\\Uninstall.exe" /S _?=%s\r\n@exit /b %%errorlevel%%\r\n' "$windows_folder" "$windows_folder" \
    >"$scratch/uninstall-and-wait.cmd"
status=0
"$wine_run" "$prefix" none cmd /c "Z:${scratch//\//\\}\\uninstall-and-wait.cmd" || status=$?
expect_equal "status of a silent uninstall while the program runs" 2 "$status"
# The installer finds the installed program running before it runs the
# installed uninstaller, and stops.
status=0
"$wine_run" "$prefix" none "$installer" /S || status=$?
expect_equal "status of a silent install while the program runs" 2 "$status"
expect_equal "the installation after both" "$installed" "$(installation)"
running_message="is running from $windows_folder: close it and try again. Nothing was changed."
expect_equal "setup log" "Uninstall: $title $running_message
Setup: $title $running_message" "$(setup_log)"
# The log stays in TEMP for the user to read; gone, the prefix can be
# compared with what it was before the install.
find "$drive_c" -name zorvin-temp-conversion-setup.log -delete
kill -0 "$program_pid" 2>/dev/null || fail "the program ended during the setups"


# Started as Apps & features starts it, the uninstaller asks the user to
# close the program, with Retry and Cancel; once it is closed, Retry goes on
# and removes it all. Each page and the question are windows titled as the
# uninstaller; each key goes to the newest one, activated first.
uninstaller_windows() { xdotool search --onlyvisible --name "^$title Uninstall ?\$" 2>/dev/null | sort || true; }
wait_for_uninstaller_windows() { wait_for_window_count "$1" "$2" uninstaller_windows; }
press_in_newest_uninstaller_window() { # KEY
    activate_window "$(uninstaller_windows | tail -n 1)"
    xdotool key "$1"
}
WINE_RUN_DISPLAY=$DISPLAY "$wine_run" "$prefix" none "$folder/Uninstall.exe"
wait_for_uninstaller_windows 1 "the confirmation page"
uninstall_page=$(uninstaller_windows)
press_in_newest_uninstaller_window Return
wait_for_uninstaller_windows 2 "the question to close the program"
expect_equal "the installation while the uninstaller asks" "$installed" "$(installation)"
# Closed as a user does; the prefix's session, the uninstaller's too, goes on.
status=0
close_window_and_wait "$program_pid" "$program_window" || status=$?
expect_equal "the program's exit status" 0 "$status"
activate_window "$(uninstaller_windows | grep -v -x "$uninstall_page")"
xdotool key Return
# The last page says it is done, once the folder is gone, and closes at a
# keypress. The folder goes before the page's Close button is enabled, and a
# key that comes between finds no button to press; so Return is pressed again
# while the page stays, until it closes. The page may close between being
# listed and taking the focus: then there is nothing left to press, and
# whether it closed is checked after.
wait_for_uninstaller_windows 1 "after Retry"
for _ in $(seq 300); do
    [[ ! -e $folder ]] && break
    sleep 0.1
done
for _ in $(seq 30); do
    last_page=$(uninstaller_windows | tail -n 1)
    [[ -z $last_page ]] && break
    focus_comes_to "$last_page" activate && xdotool key Return
    for _ in $(seq 20); do
        [[ -z $(uninstaller_windows) ]] && break
        sleep 0.1
    done
done
wait_for_uninstaller_windows 0 "after the last page"
expect_equal "traces after the uninstall" "" "$(traces)"
finish
