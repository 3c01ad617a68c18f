# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Sourced by the scripts that take packages or source from Debian's archive
# (windows-qt.sh, debian13-root.sh). The archive is the one this machine's
# apt configuration names, read from it, never changed: the source comes
# through a sources list of our own, whatever release it is taken from.
#
# The caller defines fail MESSAGE, which must not return.

# debian_archive [security] -> the address of Debian's archive (or of its
# security archive) that this machine's apt configuration names for its own
# release: the site of the index targets of the suite apt reads the
# release's main component from.
debian_archive() {
    local codename suite site
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [[ -n $codename ]] || fail "this machine's /etc/os-release names no release"
    suite=$codename${1:+-$1}
    site=$(apt-get indextargets --format '$(SITE) $(RELEASE) $(COMPONENT)' 2>/dev/null |
           awk -v suite="$suite" '$2 == suite && $3 == "main" {print $1; exit}')
    [[ -n $site ]] || fail "the apt configuration of this machine names no archive for $suite main (apt-get indextargets)"
    printf '%s\n' "$site"
}

# fetch_debian_source WORK_DIR SUITE PACKAGE VERSION
# Fetches and unpacks PACKAGE=VERSION from SUITE (bookworm, trixie, ...) into
# WORK_DIR/source once; a fetch that failed half-way is made again. Sets
# source_dir to the unpacked tree.
fetch_debian_source() {
    local work=$1 suite=$2 package=$3 version=$4 apt_dir=$1/apt private_apt archive
    if [[ ! -f $work/source.done ]]; then
        archive=$(debian_archive) || exit 1
        rm -rf "$apt_dir" "$work/source"
        mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts" "$work/source"
        echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $archive $suite main" \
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
