# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Sourced by the scripts that build Qt from Debian's own source
# (windows-qt.sh, linux-qt.sh). The source comes from Debian's archive through
# a sources list of our own, so that the machine's apt configuration stays as
# it is, whatever release the source is taken from.
#
# The caller defines fail MESSAGE, which must not return.

# fetch_debian_source WORK_DIR SUITE PACKAGE VERSION
# Fetches and unpacks PACKAGE=VERSION from SUITE (bookworm, trixie, ...) into
# WORK_DIR/source once; a fetch that failed half-way is made again. Sets
# source_dir to the unpacked tree.
fetch_debian_source() {
    local work=$1 suite=$2 package=$3 version=$4 apt_dir=$1/apt private_apt
    if [[ ! -f $work/source.done ]]; then
        rm -rf "$apt_dir" "$work/source"
        mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts" "$work/source"
        echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main" \
            >"$apt_dir/sources.list"
        # apt's download user may not enter the folder; apt then says so and
        # fetches as root, as it does for apt-get source anyway.
        private_apt=(-o APT::Sandbox::User=root -o Dir::Etc::SourceList="$apt_dir/sources.list"
                     -o Dir::Etc::SourceParts="$apt_dir/parts" -o Dir::State::Lists="$apt_dir/lists"
                     -o Dir::Cache="$apt_dir/cache")
        echo "fetching the source of $package $version from Debian's archive ($suite)" >&2
        apt-get "${private_apt[@]}" update -qq >&2 || fail "could not read Debian's source index for $suite (apt-get update)"
        (cd "$work/source" && apt-get "${private_apt[@]}" source -qq "$package=$version" >&2) ||
            fail "could not fetch or unpack the source of $package $version from $suite (apt-get source)"
        touch "$work/source.done"
    fi
    source_dir=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1)
    [[ -n $source_dir ]] || { rm -f "$work/source.done"; fail "the source of $package did not unpack"; }
}
