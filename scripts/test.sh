#!/usr/bin/env bash
# Builds everything and runs every test. Installs what is missing first.
# Warnings are errors in every build made here, and nowhere else by default.
#
# Usage: scripts/test.sh [TREE...]   the trees named, in the order below;
#                                    all of them when none is named
#        scripts/test.sh --list      the trees, one line each
#
# Every tree named runs, also after one has failed, and a table of the trees
# closes the run; the command fails if any tree did.
set -uo pipefail
cd "$(dirname "$0")/.."

# Each tree is a preset of CMakePresets.json with a build folder of its own.
declare -A about=(
    [gcc]="every test with g++ (build-gcc/)"
    [asan]="every test under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer (build-asan/); the benchmarks measure the plain build only"
    [clang]="every test with clang, whose warnings differ from g++'s (build-clang/)"
    [debian13]="every Linux test as Debian 13 builds it: g++ 14, Qt 6.8, its Wayland plugin, desktop theme and Orca, inside a Debian 13 root of Debian's own packages (scripts/debian13-root.sh; build-debian13/)"
    [i386]="the core on i386's x87 arithmetic, natively, with its transcript of 55,835 entries compared byte for byte with this machine's (build-i386/)"
    [arm64]="the core on arm64 under qemu, with the transcript compared (build-arm64/)"
    [s390x]="the core on big-endian s390x under qemu, with the transcript compared (build-s390x/)"
    [ppc64el]="the core on ppc64el under qemu, with the transcript compared (build-ppc64el/)"
    [windows]="the program for Windows with MinGW-w64, under Wine: the core, the window on Qt's windows plugin, the program file's resources, the zip and the installer, the signed release (build-windows/); Qt for Windows is built from Debian's source once per machine (scripts/windows-qt.sh)"
    [fuzz]="a minute of coverage-guided fuzzing of the entry reader, the result lines and the commands (clang's libFuzzer; build-fuzz/)"
)
all_trees=(gcc asan clang debian13 i386 arm64 s390x ppc64el windows fuzz)

if [[ ${1:-} == --list ]]; then
    for tree in "${all_trees[@]}"; do
        printf '%-9s %s\n' "$tree" "${about[$tree]}"
    done
    exit 0
fi
for tree in "$@"; do
    [[ -v about[$tree] ]] || { echo "test.sh: no tree '$tree'; scripts/test.sh --list names them" >&2; exit 2; }
done
# The trees named, in the order above.
trees=()
for tree in "${all_trees[@]}"; do
    if [[ $# -eq 0 ]] || [[ " $* " == *" $tree "* ]]; then
        trees+=("$tree")
    fi
done

scripts/install-deps.sh test || exit
jobs=$(nproc)

# The Debian 13 root, before the trees: the g++ tree installs its package
# there, and the debian13 tree builds there. Made once per machine.
if [[ " ${trees[*]} " == *" gcc "* || " ${trees[*]} " == *" debian13 "* ]]; then
    scripts/debian13-root.sh make >/dev/null || exit
fi

# Configures, builds and tests one tree as an IDE would; a tree's commands
# may run elsewhere (the Debian 13 root) through a prefix.
# run_tree PRESET [PREFIX...] -- [CONFIGURE_ARGUMENTS...]
run_tree() {
    local preset=$1 prefix=()
    shift
    while [[ $1 != -- ]]; do prefix+=("$1"); shift; done
    shift
    "${prefix[@]}" cmake --preset "$preset" "$@" &&
        "${prefix[@]}" cmake --build --preset "$preset" -j"$jobs" &&
        "${prefix[@]}" ctest --preset "$preset" -j"$jobs" | tee "$ctest_log"
}

run_named_tree() { # TREE
    case $1 in
        debian13) run_tree debian13 scripts/debian13-root.sh run -- ;;
        # Qt for Windows comes from the cache. The tree's cache is made
        # afresh, so that a tree of an older configuration cannot linger.
        windows)
            TEMPCONV_WINDOWS_QT=$(scripts/windows-qt.sh) || return
            export TEMPCONV_WINDOWS_QT
            run_tree windows -- --fresh
            ;;
        *) run_tree "$1" -- ;;
    esac
}

# What ctest said of a tree's tests, from its closing line.
tests_of() { # CTEST_LOG -> "N passed, N failed" or "not run"
    sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\).*/\2 \1/p' "$1" |
        awk '{printf "%d passed, %d failed", $1 - $2, $2} END {if (!NR) printf "not run"}'
}

declare -A result
failed=0
ctest_log=$(mktemp)
trap 'rm -f "$ctest_log"' EXIT
for tree in "${trees[@]}"; do
    echo "=== tree $tree: ${about[$tree]}"
    started=$(date +%s)
    : >"$ctest_log"
    if run_named_tree "$tree"; then
        outcome=passed
    else
        outcome=FAILED
        failed=$((failed + 1))
    fi
    minutes=$(awk -v s=$(($(date +%s) - started)) 'BEGIN {printf "%.1f", s / 60}')
    result[$tree]=$(printf '%-7s %-24s %5s min' "$outcome" "$(tests_of "$ctest_log")" "$minutes")
done

echo "=== trees: result, tests, minutes"
for tree in "${trees[@]}"; do
    printf '%-9s %s\n' "$tree" "${result[$tree]}"
done
echo "trees: $((${#trees[@]} - failed)) passed, $failed failed"
[[ $failed -eq 0 ]]
