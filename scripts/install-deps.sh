#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing needs and
# that are not there yet. Usage: install-deps.sh run|release|test
# (run: build and run the program; release: make the downloads, scripts/release.sh;
# test: everything the test command needs, the release's among it;
# list-debian13: print what the Debian 13 root holds, see scripts/debian13-root.sh)
# Packages go by the names Debian 12 and later releases (and Ubuntu) share:
# the distribution's default clang rather than a numbered one, and nothing
# newer than Debian 12 has.
set -euo pipefail

# The core's tests on the other architectures Debian builds (scripts/test.sh):
# Debian's cross compilers, each with its architecture's C and C++ libraries,
# and qemu's user-mode emulators. i386 comes from the i686 cross compiler, as
# Debian builds it; g++-multilib cannot be installed beside the cross compilers.
# The locales' sources, to compile the tests' German locale for big-endian s390x.
cross=(g++-i686-linux-gnu g++-aarch64-linux-gnu g++-s390x-linux-gnu g++-powerpc64le-linux-gnu qemu-user locales)
build=(cmake g++ make pkg-config qt6-base-dev libgl-dev fonts-linuxlibertine)
release=(dpkg-dev file git python3 openssl osslsigncode g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
         qt6-base-dev-tools qt6-documentation-tools ninja-build nsis)
# What every Linux tree's checks use: in an X server, on a Wayland compositor
# (and the compositor's development package, see below), under a screen
# reader, and of the Debian package (MinGW's windres reads the Windows
# resources there too). The Debian 13 root holds these as well
# (scripts/debian13-root.sh).
linux_test=(libgtest-dev googletest libbenchmark-dev locales-all xvfb xauth x11-utils xdotool wmctrl openbox
            imagemagick fonts-dejavu-core desktop-file-utils appstream lintian binutils-mingw-w64-x86-64
            dpkg-dev file git python3 xclip libxdamage1 weston qt6-wayland qt6-translations-l10n qt6ct
            orca speech-dispatcher at-spi2-core dbus-daemon bsdutils python3-gi gir1.2-atspi-2.0)
# The clang and fuzzing trees, the Windows tree under Wine, and the Debian 13
# root, which Debian's mmdebstrap makes.
test=("${linux_test[@]}" clang libclang-rt-dev
      g++-mingw-w64-x86-64-posix wine64 qt6-base-dev-tools qt6-documentation-tools ninja-build nsis 7zip icoutils
      node-spdx-license-ids node-spdx-exceptions mmdebstrap "${cross[@]}")

case "${1:-test}" in
    # The packages of the Debian 13 root, a line each, without installing.
    list-debian13) printf '%s\n' "${build[@]}" "${linux_test[@]}"; exit 0 ;;
    run) wanted=("${build[@]}") ;;
    release) wanted=("${build[@]}" "${release[@]}") ;;
    test) wanted=("${build[@]}" "${release[@]}" "${test[@]}") ;;
    *) echo "usage: $0 run|release|test" >&2; exit 2 ;;
esac

installed() {
    [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true) == "install ok installed" ]]
}

missing=()
for package in "${wanted[@]}"; do
    installed "$package" || missing+=("$package")
done
# The compositor's development package names the library's major version
# (libweston-10-dev in Debian 12); the newest the distribution offers is taken.
# dpkg-query fails when no such package was ever known here, as on a fresh machine.
libweston_dev=$({ dpkg-query -W -f='${Package} ${Status}\n' 'libweston-*-dev' 2>/dev/null || true; } |
                awk '/install ok installed/ {print $1}' | sort -V | tail -n 1)
needs_libweston=no
[[ ${1:-test} == test && -z $libweston_dev ]] && needs_libweston=yes
[[ ${#missing[@]} -eq 0 && $needs_libweston == no ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
# Waits for another package manager that holds the lock rather than failing.
apt=(apt-get -o DPkg::Lock::Timeout=600)
"${sudo[@]}" "${apt[@]}" update -qq
if [[ $needs_libweston == yes ]]; then
    libweston_dev=$(apt-cache pkgnames libweston- | grep -E '^libweston-[0-9]+-dev$' | sort -V | tail -n 1)
    [[ -n $libweston_dev ]] || { echo "no libweston-N-dev package on offer" >&2; exit 1; }
    missing+=("$libweston_dev")
fi
echo "Installing: ${missing[*]}"
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
