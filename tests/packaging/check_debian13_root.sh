#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# The Debian 13 root's cache (scripts/debian13-root.sh) in a cache folder of
# its own, with mmdebstrap replaced by a stand-in that fails as the real one
# fails, or "makes" the root by linking the real one:
# - path names the root it looks for and fails in an empty cache; it uses a
#   complete root, and not one without its completion mark, nor the root of
#   an older package list;
# - a maker that cannot reach the archive, finds a package missing or fills
#   the disk says which, and how to retry; nothing half-made is left, a root
#   left half-made by an earlier maker among it;
# - a root made replaces the roots of older package lists;
# - the machine's apt configuration is as it was;
# - a command in the root gives its status back, and stopped from outside
#   leaves nothing running or mounted.
# Usage: check_debian13_root.sh SCRIPT SCRATCH_DIR    (as root)
set -euo pipefail
source "$(dirname "$0")/check_lib.sh"
script=$1 scratch=$2

# sudo would reset the PATH through which the stand-in comes.
if [[ $(id -u) -ne 0 ]]; then
    echo "skipped: runs as root only"
    exit 77
fi
real=$("$script" path)
real_entry=$(dirname "$real")

# A command in the root: its status comes back; stopped from outside, as
# a closed terminal or a time limit stops it (Ctrl+C takes the same way),
# nothing of it is left running or mounted.
"$script" run bash -c 'exit 7' && status=0 || status=$?
expect_equal "the status of a command in the root" 7 "$status"
mounts_of_roots() { findmnt -rn -o TARGET | grep -c -E 'debian13|throwaway' || true; }
mounts_before=$(mounts_of_roots)
# (A shell leaves SIGINT ignored in what it starts in the background, so a
# script cannot send it as a terminal does; the same trap takes it.)
for signal in TERM HUP; do
    "$script" run --throwaway sleep 2999.5 2>/dev/null &
    runner=$!
    for _ in $(seq 600); do pgrep -f '^sleep 2999.5' >/dev/null && break; sleep 0.1; done
    kill -"$signal" "$runner"
    for _ in $(seq 600); do kill -0 "$runner" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$runner" 2>/dev/null; then
        fail "debian13-root.sh run did not end on SIG$signal"
        pkill -KILL -P "$runner" || true
        kill -KILL "$runner"
    fi
    wait "$runner" || true
    if pgrep -f '^sleep 2999.5' >/dev/null; then
        fail "a command in the root outlived SIG$signal"
        pkill -KILL -f '^sleep 2999.5'
    fi
    expect_equal "mounts after SIG$signal" "$mounts_before" "$(mounts_of_roots)"
done

rm -rf "$scratch"
mkdir -p "$scratch/bin"
export TEMPCONV_CACHE_DIR=$scratch/cache
cache=$TEMPCONV_CACHE_DIR/debian13
apt_before=$(find /etc/apt -type f -exec sha256sum {} + | sort)

message=$("$script" path 2>&1) && fail "path found a root in an empty cache"
entry=$(sed -n 's/.*in the cache (\(.*\)); run .*/\1/p' <<<"$message")
expect_equal "the root's name" "$(basename "$real_entry")" "$(basename "$entry")"

link_real_root() { # ENTRY
    mkdir -p "$1"
    ln -sfn "$real" "$1/fs"
    cp "$real_entry/.complete" "$1/.complete"
}
link_real_root "$entry"
expect_equal "a complete root" "$entry/fs" "$("$script" path 2>&1)"
rm "$entry/.complete"
"$script" path >/dev/null 2>&1 && fail "path used a root without its completion mark"
rm -rf "$entry"
older=$cache/root-000000000000
link_real_root "$older"
"$script" path >/dev/null 2>&1 && fail "path used the root of an older package list"

# The stand-in prints what mmdebstrap prints on the fault, leaving a root
# made half-way behind; given no fault, it links the real root.
cat >"$scratch/bin/mmdebstrap" <<EOF
#!/bin/sh
for target; do case \$target in */fs) break ;; esac; done
if [ -n "\$FAULT" ]; then
    mkdir -p "\$target/usr/bin" && touch "\$target/usr/bin/half-made"
    echo "\$FAULT" >&2
    exit 1
fi
ln -s "$real" "\$target"
EOF
chmod +x "$scratch/bin/mmdebstrap"
export PATH=$scratch/bin:$PATH

while IFS='|' read -r fault cause; do
    mkdir -p "$cache/making-${entry##*root-}/fs/usr"
    message=$(FAULT=$fault "$script" make 2>&1) && fail "make went on after: $fault"
    [[ $message == *"$cause"* ]] || fail "after '$fault' the message does not say '$cause':"$'\n'"$message"
    [[ $message == *"run scripts/debian13-root.sh make (or scripts/test.sh) again"* ]] ||
        fail "after '$fault' the message does not say how to retry:"$'\n'"$message"
    left=$(find "$cache" -mindepth 1 -maxdepth 1 ! -name .lock ! -name "${older##*/}")
    [[ -z $left ]] || fail "after '$fault' the cache holds: $left"
done <<'EOT'
E: Failed to fetch http://archive.invalid/debian/dists/trixie/InRelease  Could not resolve 'archive.invalid'|could not be reached
E: Unable to locate package qt6-base-dev|offers no package qt6-base-dev
tar: ./usr/lib/x86_64-linux-gnu/libQt6Gui.so.6.8.2: Cannot write: No space left on device|the disk is full
EOT

expect_equal "a root made" "$entry/fs" "$(FAULT='' "$script" make 2>/dev/null)"
[[ ! -e $older ]] || fail "the root of an older package list is left after a new one was made"
expect_equal "the real root after the stand-in's" "$real" "$(readlink -f "$entry/fs")"
expect_equal "the machine's apt configuration" "$apt_before" "$(find /etc/apt -type f -exec sha256sum {} + | sort)"
finish
