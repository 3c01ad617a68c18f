#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# The release command (scripts/release.sh) as a distributor uses it, signing
# with a code-signing certificate of a throwaway CA made here with openssl:
# - bad input stops it before anything is built, with a message naming the
#   cause, a non-zero status and dist/ as it was: a wrong password, a missing
#   certificate file, a certificate not for code signing, an expired one, and
#   uncommitted changes (the source archive would be of the commit only);
# - the same commit released in two folders gives the same bytes in dist/,
#   signatures and all (this is also the check that the Windows packages
#   build reproducibly);
# - SHA256SUMS checks out; the program file in the .zip, the installer and
#   the uninstaller that the installer writes (installed silently under Wine)
#   carry valid signatures of the certificate (osslsigncode verify against
#   the CA); the bill of materials is SPDX 2.3 whose packages are the
#   program, the Qt files of the .zip and the parts of its third-party
#   notices, one for one (check_sbom.py).
# The source is the work tree's committed files as they are now, committed
# afresh in each folder with the same date, so that both are the same commit.
# Usage: check_release.sh SOURCE_DIR SCRATCH_DIR DISPLAY_VERSION
set -euo pipefail
source "$(dirname "$0")/wine_program.sh"
source "$(dirname "$0")/../check_lib.sh"
source_dir=$1 scratch=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$scratch"
mkdir -p "$scratch/certificates"
certificates=$scratch/certificates

# The throwaway CA, and certificates it issues to the same key: for code
# signing, for a web server only, and one that expired yesterday. Each in a
# PKCS#12 file with the password in password.txt.
make_certificates() (
    cd "$certificates"
    openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.crt -days 2 -subj "/CN=Throwaway test CA" \
        -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
    openssl req -newkey rsa:2048 -nodes -keyout signer.key -out signer.csr -subj "/CN=Zorvin test signer" 2>/dev/null
    echo 'correct horse battery' >password.txt
    echo 'wrong password' >wrong-password.txt
    issue() { # NAME EXTENDED_KEY_USAGE DAYS
        printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=%s\n' "$2" >"$1.ext"
        openssl x509 -req -in signer.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days "$3" -extfile "$1.ext" \
            -out "$1.crt" 2>/dev/null
        openssl pkcs12 -export -inkey signer.key -in "$1.crt" -certfile ca.crt -passout file:password.txt -out "$1.p12"
    }
    issue code-signing codeSigning 2
    issue web-server serverAuth 2
    issue expired codeSigning -1
)
make_certificates

# The committed files as they are in the work tree, committed in a new
# repository with a fixed author and date.
commit_copy() { # FOLDER DATE
    mkdir -p "$1"
    git -C "$source_dir" ls-files -z | tar -C "$source_dir" --null -T - -cf - | tar -C "$1" -xf -
    (
        cd "$1"
        export GIT_AUTHOR_NAME=Release GIT_AUTHOR_EMAIL=release@zorvin.example GIT_AUTHOR_DATE="@$2 +0000"
        export GIT_COMMITTER_NAME=Release GIT_COMMITTER_EMAIL=release@zorvin.example GIT_COMMITTER_DATE="@$2 +0000"
        git init -q -b main . && git add -A && git commit -q -m "The release" && git rev-parse HEAD
    )
}
# After the certificates' start, so that the signing time lies in their life.
date=$(date +%s)
first=$scratch/first
second=$scratch/elsewhere/second-copy
commit=$(commit_copy "$first" "$date")
expect_equal "the commit in the second folder" "$commit" "$(commit_copy "$second" "$date")"

signed_release() { # FOLDER [ARGUMENTS...]: runs the release signed with the test's certificate
    local folder=$1
    shift
    (cd "$folder" && TEMPCONV_SIGN_PKCS12=$certificates/code-signing.p12 \
        TEMPCONV_SIGN_PASSWORD_FILE=$certificates/password.txt "$@" scripts/release.sh)
}

# Bad input: dist/ holds an earlier release, which must stay as it was.
mkdir -p "$first/dist"
echo "an earlier release" >"$first/dist/earlier-release.txt"
dist_state() { (cd "$first/dist" && find . -printf '%y %p %s %T@\n' | LC_ALL=C sort && cat ./*); }
earlier=$(dist_state)
# What | variables | words the message must hold
while IFS='|' read -r what variables words; do
    status=0
    output=$(signed_release "$first" env $variables 2>&1) || status=$?
    ((status != 0)) || fail "$what: the release went on"
    grep -q -F -- "$words" <<<"$output" || fail "$what: no '$words' in: $output"
    expect_equal "dist/ after $what" "$earlier" "$(dist_state)"
done <<EOT
a wrong password|TEMPCONV_SIGN_PASSWORD_FILE=$certificates/wrong-password.txt|cannot open $certificates/code-signing.p12 with the password in $certificates/wrong-password.txt: the password is wrong
a missing certificate file|TEMPCONV_SIGN_PKCS12=$certificates/missing.p12|the certificate file $certificates/missing.p12 (TEMPCONV_SIGN_PKCS12) does not exist
a missing password file|TEMPCONV_SIGN_PASSWORD_FILE=$certificates/missing.txt|the password file $certificates/missing.txt (TEMPCONV_SIGN_PASSWORD_FILE) does not exist
a certificate not for code signing|TEMPCONV_SIGN_PKCS12=$certificates/web-server.p12|the certificate in $certificates/web-server.p12 is not for code signing
an expired certificate|TEMPCONV_SIGN_PKCS12=$certificates/expired.p12|the certificate in $certificates/expired.p12 expired on
EOT
echo "a change" >>"$first/README.md"
status=0
output=$(signed_release "$first" 2>&1) || status=$?
((status != 0)) || fail "uncommitted changes: the release went on"
grep -q -F "the source archive would hold the commit, not these uncommitted changes" <<<"$output" ||
    fail "uncommitted changes: no word that the source archive is of the commit: $output"
expect_equal "dist/ after uncommitted changes" "$earlier" "$(dist_state)"
git -C "$first" checkout -q README.md

# The release, twice.
for folder in "$first" "$second"; do
    signed_release "$folder" >"$folder.log" 2>&1 || { fail "the release in $folder failed:"$'\n'"$(tail -n 30 "$folder.log")"; finish; }
done
listing=$(cd "$first/dist" && ls -1)
expect_equal "what the second release made" "$listing" "$(cd "$second/dist" && ls -1)"
while IFS= read -r file; do
    cmp -s "$first/dist/$file" "$second/dist/$file" || fail "the two releases' $file differ"
done <<<"$listing"
expect_equal "dist/" "SHA256SUMS
zorvin-temp-conversion-$version-windows-x64.exe
zorvin-temp-conversion-$version-windows-x64.spdx.json
zorvin-temp-conversion-$version-windows-x64.zip
zorvin-temp-conversion-$version.tar.gz
zorvin-temp-conversion_${version}_amd64.deb" "$(LC_ALL=C sort <<<"$listing")"
expect_success "sha256sum -c SHA256SUMS" bash -c "cd '$first/dist' && sha256sum -c --strict SHA256SUMS"
expect_equal "files in SHA256SUMS" "$(grep -v -x SHA256SUMS <<<"$listing" | LC_ALL=C sort)" \
    "$(sed 's/^[0-9a-f]*  //' "$first/dist/SHA256SUMS" | LC_ALL=C sort)"
expect_equal "the source archive's commit" "$commit" \
    "$(gzip -dc "$first/dist/zorvin-temp-conversion-$version.tar.gz" | git get-tar-commit-id)"

# The signatures, against the throwaway CA.
verify() { # WHAT FILE
    expect_success "the signature of $1" osslsigncode verify -CAfile "$certificates/ca.crt" -in "$2"
}
zip=$first/dist/zorvin-temp-conversion-$version-windows-x64.zip
installer=$first/dist/zorvin-temp-conversion-$version-windows-x64.exe
python3 -m zipfile -e "$zip" "$scratch/unpacked"
verify "the program in the .zip" "$scratch/unpacked/zorvin-temp-conversion-$version-windows-x64/zorvin-temp-conversion.exe"
verify "the installer" "$installer"
prefix=$scratch/wine-prefix
WINE_RUN_WAIT=1 "$wine_run" "$prefix" none "$installer" /S || fail "the silent install failed with status $?"
installed="$prefix/drive_c/Program Files/$title"
verify "the installed program" "$installed/zorvin-temp-conversion.exe"
verify "the uninstaller the installer wrote" "$installed/Uninstall.exe"
WINE_RUN_WAIT=1 "$wine_run" "$prefix" none wineboot --shutdown >/dev/null 2>&1 || true

expect_success "the bill of materials" python3 "$here/check_sbom.py" \
    "$first/dist/zorvin-temp-conversion-$version-windows-x64.spdx.json" "$zip" "$version" "$date"
finish
