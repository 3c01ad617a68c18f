#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing needs and
# that are not there yet. Usage: install-deps.sh run|release|test
# (run: build and run the program; release: make the downloads, scripts/release.sh;
# test: everything the test command needs, the release's among it)
# Packages go by the names Debian 12 and later releases (and Ubuntu) share:
# the distribution's default clang rather than a numbered one, and nothing
# newer than Debian 12 has.
set -euo pipefail

# The core's tests on the other architectures Debian builds (scripts/test.sh):
# Debian's cross compilers, each with its architecture's C and C++ libraries,
# and qemu's user-mode emulators. i386 comes from the i686 cross compiler, as
# Debian builds it; g++-multilib cannot be installed beside the cross compilers.
# The locales' sources, to compile the tests' German locale for big-endian s390x.
# The Qt 6.8 tree (CMakePresets.json's qt68) builds qtbase from source (scripts/linux-qt.sh):
# its xcb platform plugin, D-Bus and the bridge to the accessibility bus.
qt_linux=(libx11-xcb-dev libxkbcommon-x11-dev libxcb-xkb-dev libxcb-icccm4-dev libxcb-image0-dev
          libxcb-keysyms1-dev libxcb-randr0-dev libxcb-render-util0-dev libxcb-shape0-dev libxcb-sync-dev
          libxcb-xfixes0-dev libxcb-xinput-dev libxcb-shm0-dev libxcb-util-dev libxcb-cursor-dev
          libdbus-1-dev libatspi2.0-dev)
cross=(g++-i686-linux-gnu g++-aarch64-linux-gnu g++-s390x-linux-gnu g++-powerpc64le-linux-gnu qemu-user locales)
build=(cmake g++ make pkg-config qt6-base-dev libgl-dev fonts-linuxlibertine)
release=(dpkg-dev file git python3 openssl osslsigncode g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
         qt6-base-dev-tools qt6-documentation-tools ninja-build nsis)
test=(libgtest-dev libbenchmark-dev locales-all xvfb xauth x11-utils xdotool wmctrl openbox imagemagick
      fonts-dejavu-core clang libclang-rt-dev
      desktop-file-utils appstream lintian binutils-mingw-w64-x86-64 dpkg-dev file git
      g++-mingw-w64-x86-64-posix googletest wine64
      qt6-base-dev-tools qt6-documentation-tools ninja-build nsis 7zip icoutils xclip
      python3 libxdamage1 weston qt6-wayland qt6-translations-l10n qt6ct
      orca speech-dispatcher at-spi2-core dbus-daemon bsdutils python3-gi gir1.2-atspi-2.0
      node-spdx-license-ids node-spdx-exceptions
      "${qt_linux[@]}" "${cross[@]}")

case "${1:-test}" in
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
