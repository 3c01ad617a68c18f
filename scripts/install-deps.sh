#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing needs and
# that are not there yet. Usage: install-deps.sh run|test
# Packages go by the names Debian 12 and later releases (and Ubuntu) share:
# the distribution's default clang rather than a numbered one, and nothing
# newer than Debian 12 has.
set -euo pipefail

build=(cmake g++ make pkg-config qt6-base-dev libgl-dev fonts-linuxlibertine)
test=(libgtest-dev libbenchmark-dev locales-all xvfb xauth x11-utils xdotool wmctrl openbox imagemagick
      clang libclang-rt-dev
      desktop-file-utils appstream lintian binutils-mingw-w64-x86-64 dpkg-dev file git
      g++-mingw-w64-x86-64-posix googletest wine64
      python3 libxdamage1)

case "${1:-test}" in
    run) wanted=("${build[@]}") ;;
    test) wanted=("${build[@]}" "${test[@]}") ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
# Waits for another package manager that holds the lock rather than failing.
apt=(apt-get -o DPkg::Lock::Timeout=600)
"${sudo[@]}" "${apt[@]}" update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
