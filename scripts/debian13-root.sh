#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# A Debian 13 system as its users have it, made from Debian's own binary
# packages with Debian's mmdebstrap, once per machine, into a cache outside
# the clone: the program is built and tested there on Debian 13's compiler,
# Qt, Wayland plugin, desktop theme and screen reader, as well as on this
# machine's Debian 12 (scripts/test.sh).
#
# The root holds what scripts/install-deps.sh list-debian13 names, and is
# named after a digest of that list: a change of the list makes a new root,
# and the older ones are removed once it is complete. A root is made in a
# folder of its own and moved into place only when complete; one without its
# completion mark, or whose packages are not all installed, is made again,
# never used. The archive is the one this machine's apt configuration names;
# that configuration is never changed.
#
# Commands run inside the root in private mounts (a /proc, /dev/shm, /tmp and
# /run of their own; /dev and the clone bound in at the same paths), in a
# mount and process namespace that ends with the command: nothing of the
# mounts, and no process started inside, outlives it, also after a failure
# or Ctrl+C. They run as the user who called this script (through sudo where
# that is not root), in the same folder.
#
# Usage: debian13-root.sh make                 make the root if needed, print its path
#        debian13-root.sh path                 print the path of a complete root, else fail
#        debian13-root.sh run [--throwaway] [--as-root] COMMAND...
#                                              run COMMAND in the root (made if needed);
#                                              --throwaway: on a copy of the root that goes
#                                              with the command; --as-root: as root there
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
suite=trixie
cache_root=${TEMPCONV_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zorvin-temp-conversion}/debian13

fail() {
    echo "debian13-root.sh: $1" >&2
    exit 1
}

# Making the root, mounting and entering it take root's rights.
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || fail "making and entering the Debian 13 root needs root's rights, and sudo is not installed"
    exec sudo --preserve-env=TEMPCONV_CACHE_DIR,TEMPCONV_JOBS,CI,TERM \
        CALLER_UID="$(id -u)" CALLER_GID="$(id -g)" CALLER_CACHE="$cache_root" "$0" "$@"
fi
cache_root=${CALLER_CACHE:-$cache_root}
caller_uid=${CALLER_UID:-0}
caller_gid=${CALLER_GID:-0}

mapfile -t packages < <("$here/install-deps.sh" list-debian13)
digest=$(printf '%s\n' "$suite" "${packages[@]}" | sha256sum | cut -c1-12)
entry=$cache_root/root-$digest

# Complete: marked so when made, and every package of the list installed.
root_is_complete() { # FOLDER
    local installed
    [[ -f $1/.complete && -x $1/fs/usr/bin/dpkg-query ]] || return 1
    installed=$(chroot "$1/fs" dpkg-query -W -f='${Status} ${Package}\n' "${packages[@]}" 2>/dev/null |
                grep -c '^install ok installed ') || return 1
    [[ $installed -eq ${#packages[@]} ]] &&
        chroot "$1/fs" dpkg-query -W -f='${Status}\n' 'libweston-*-dev' 2>/dev/null | grep -q '^install ok installed'
}

# Removes a root made half-way, first unmounting what a maker interrupted
# left mounted in it (its /proc, /dev, ...), and never crossing into another
# file system.
remove_tree() { # FOLDER
    [[ -e $1 ]] || return 0
    local target
    for target in $(findmnt -rn -o TARGET | awk -v under="$1/" 'index($0, under) == 1' | sort -r); do
        umount -l "$target" || true
    done
    rm -rf --one-file-system "$1"
}

# What stopped mmdebstrap, in a few words, from its log.
what_failed() { # LOG ARCHIVE
    local missing
    missing=$(sed -n 's/.*Unable to locate package \([^ ]*\).*/\1/p; s/.*Package \([^ ]*\) has no installation candidate.*/\1/p' "$1" |
              sort -u | tr '\n' ' ')
    if grep -qi 'no space left on device' "$1"; then
        echo "the disk is full where the cache is ($cache_root)"
    elif [[ -n $missing ]]; then
        echo "the archive offers no package ${missing% } for Debian 13"
    elif grep -qiE 'could not resolve|failed to fetch|connection (failed|refused|timed out)|unable to connect|temporary failure' "$1"; then
        echo "the archive at $2 could not be reached"
    else
        echo "mmdebstrap failed"
    fi
}

make_root() {
    if root_is_complete "$entry"; then
        return
    fi
    mkdir -p "$cache_root"
    # One maker at a time; a second caller waits and then finds the root made.
    exec 8>"$cache_root/.lock"
    flock 8
    root_is_complete "$entry" && return
    [[ ! -e $entry ]] || echo "debian13-root.sh: $entry is incomplete; making it again" >&2
    remove_tree "$entry"
    command -v mmdebstrap >/dev/null ||
        fail "mmdebstrap is not installed (scripts/install-deps.sh test installs it)"

    local archive security work started
    # Read as debian-source.sh reads it; its fail is this script's.
    source "$here/debian-source.sh"
    archive=$(debian_archive) || exit 1
    security=$(debian_archive security) || exit 1
    work=$cache_root/making-$digest
    remove_tree "$work"
    mkdir -p "$work"
    started=$(date +%s)
    echo "debian13-root.sh: making the Debian 13 root from $archive (${#packages[@]} packages; a few minutes)" >&2
    # The compositor's development package names the library's major version
    # (libweston-14-dev in Debian 13): the newest on offer is taken, as
    # install-deps.sh does on this machine.
    cat >"$work/libweston.sh" <<'EOT'
set -e
package=$(apt-cache pkgnames libweston- | grep -E '^libweston-[0-9]+-dev$' | sort -V | tail -n 1)
[ -n "$package" ] || { echo "no libweston-N-dev package on offer" >&2; exit 1; }
apt-get install -y -qq --no-install-recommends "$package"
EOT
    if ! mmdebstrap --mode=root --variant=apt --format=directory --quiet \
            --include="$(IFS=,; echo "${packages[*]}")" \
            --customize-hook="chroot \"\$1\" sh -s <'$work/libweston.sh'" \
            "$suite" "$work/fs" \
            "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $archive $suite main" \
            "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $archive $suite-updates main" \
            "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $security $suite-security main" \
            >"$work/make.log" 2>&1; then
        tail -n 15 "$work/make.log" >&2
        local cause
        cause=$(what_failed "$work/make.log" "$archive")
        remove_tree "$work"
        fail "making the Debian 13 root failed: $cause (above: the end of mmdebstrap's log). Mend that and run scripts/debian13-root.sh make (or scripts/test.sh) again; nothing half-made is kept."
    fi
    printf '%s\n' "${packages[@]}" >"$work/packages"
    echo "made in $(($(date +%s) - started)) s" >"$work/.complete"
    root_is_complete "$work" || { remove_tree "$work"; fail "the Debian 13 root made lacks some of its packages; run it again"; }
    mv "$work" "$entry"
    # Roots of older package lists are not used again.
    for older in "$cache_root"/root-*; do
        [[ $older == "$entry" ]] || remove_tree "$older"
    done
    echo "debian13-root.sh: the Debian 13 root is $entry ($(cat "$entry/.complete"))" >&2
}

# Runs COMMAND in the root, in the calling folder, in namespaces that end
# with it.
run_in_root() { # THROWAWAY AS_ROOT COMMAND...
    local throwaway=$1 as_root=$2 uid=$caller_uid gid=$caller_gid
    shift 2
    [[ $as_root == no ]] || { uid=0; gid=0; }
    # The folder's clone (its git top level, or the folder itself) is bound in.
    local folder clone
    folder=$(pwd -P)
    clone=$(git -C "$folder" rev-parse --show-toplevel 2>/dev/null || echo "$folder")
    # unshare ignores Ctrl+C and termination while it waits, and the first
    # process of a process namespace ignores what it has no handler for: so
    # they end the namespace from here, killing unshare, whose child, and
    # with it every process inside, is then killed too (--kill-child).
    local namespace= status
    trap '[[ -z $namespace ]] || kill -KILL "$namespace" 2>/dev/null' INT TERM HUP
    unshare --mount --pid --fork --kill-child --propagation private -- \
        "$BASH" -c "$(declare -f enter_root); enter_root \"\$@\"" enter_root \
        "$entry/fs" "$throwaway" "$uid" "$gid" "$clone" "$folder" "$@" <&0 &
    namespace=$!
    wait "$namespace" && status=0 || status=$?
    # A signal ends the wait early; unshare's own status comes after it.
    while kill -0 "$namespace" 2>/dev/null; do
        wait "$namespace" && status=0 || status=$?
    done
    exit "$status"
}

# Inside the new namespaces: mounts, then the command as the caller.
enter_root() { # FS THROWAWAY UID GID CLONE FOLDER COMMAND...
    set -euo pipefail
    local fs=$1 throwaway=$2 uid=$3 gid=$4 clone=$5 folder=$6 scratch
    shift 6
    if [[ $throwaway == yes ]]; then
        # Changes go to a tmpfs layered over the root, gone with the command.
        scratch=$(mktemp -d /tmp/debian13-throwaway.XXXXXX)
        mount -t tmpfs tmpfs "$scratch"
        mkdir "$scratch/upper" "$scratch/work" "$scratch/merged"
        mount -t overlay overlay -o "lowerdir=$fs,upperdir=$scratch/upper,workdir=$scratch/work" "$scratch/merged"
        fs=$scratch/merged
    fi
    mount -t proc proc "$fs/proc"
    mount --rbind /dev "$fs/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$fs/dev/shm"
    mount --rbind -o ro /sys "$fs/sys" 2>/dev/null || mount --rbind /sys "$fs/sys"
    mount -t tmpfs -o mode=1777 tmpfs "$fs/tmp"
    mount -t tmpfs -o mode=755 tmpfs "$fs/run"
    mkdir -p "$fs$clone"
    mount --bind "$clone" "$fs$clone"
    # A home and a runtime folder of the caller's own, on the private /tmp.
    local home=/tmp/home runtime=/run/user/$uid
    mkdir -p "$fs$home" "$fs$runtime"
    chown "$uid:$gid" "$fs$home" "$fs$runtime"
    chmod 700 "$fs$runtime"
    exec chroot --userspec="$uid:$gid" "$fs" /usr/bin/env -i \
        PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin HOME=$home XDG_RUNTIME_DIR=$runtime LANG=C.UTF-8 \
        TERM="${TERM:-dumb}" CI="${CI:-}" TEMPCONV_JOBS="${TEMPCONV_JOBS:-}" \
        /bin/bash -c 'cd "$1" && shift && exec "$@"' run "$folder" "$@"
}

case ${1:-} in
    make)
        make_root
        printf '%s\n' "$entry/fs"
        ;;
    path)
        root_is_complete "$entry" ||
            fail "no complete Debian 13 root in the cache ($entry); run scripts/debian13-root.sh make"
        printf '%s\n' "$entry/fs"
        ;;
    run)
        shift
        throwaway=no as_root=no
        while [[ ${1:-} == --* ]]; do
            case $1 in
                --throwaway) throwaway=yes ;;
                --as-root) as_root=yes ;;
                --) shift; break ;;
                *) fail "unknown option $1" ;;
            esac
            shift
        done
        [[ $# -gt 0 ]] || fail "run needs a command"
        make_root
        run_in_root "$throwaway" "$as_root" "$@"
        ;;
    *)
        sed -n '/^# Usage:/,/^set -e/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
        exit 2
        ;;
esac
