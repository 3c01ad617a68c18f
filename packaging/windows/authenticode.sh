#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Authenticode signatures (SHA-256) with the distributor's certificate, made
# with osslsigncode: TEMPCONV_SIGN_PKCS12 names the PKCS#12 file holding the
# code-signing certificate and its key, TEMPCONV_SIGN_PASSWORD_FILE a file
# whose first line is its password.
#
# The signing time is SOURCE_DATE_EPOCH (else now), so that the same file
# signed with the same certificate gives the same bytes. There is no time
# stamp, which needs a time-stamping server on the network: a signature
# without one is trusted only while the certificate is valid. A distributor
# with such a server adds it with TEMPCONV_SIGN_TIMESTAMP_URL (osslsigncode's
# -ts, RFC 3161); the result then depends on the server's answer and is no
# longer reproducible.
#
# Usage: authenticode.sh check        the certificate is usable: fails with
#                                     the reason and the file's name if not
#        authenticode.sh sign FILE    signs FILE in place (after a check)
set -euo pipefail

fail() {
    echo "authenticode.sh: $*" >&2
    exit 1
}

pkcs12=${TEMPCONV_SIGN_PKCS12:-}
password_file=${TEMPCONV_SIGN_PASSWORD_FILE:-}

check() {
    [[ -n $pkcs12 ]] || fail "TEMPCONV_SIGN_PKCS12 is not set: it names the certificate to sign with"
    [[ -n $password_file ]] ||
        fail "TEMPCONV_SIGN_PASSWORD_FILE is not set: it names the file holding the password of $pkcs12"
    [[ -f $pkcs12 && -r $pkcs12 ]] || fail "the certificate file $pkcs12 (TEMPCONV_SIGN_PKCS12) does not exist or cannot be read"
    [[ -f $password_file && -r $password_file ]] ||
        fail "the password file $password_file (TEMPCONV_SIGN_PASSWORD_FILE) does not exist or cannot be read"
    command -v osslsigncode >/dev/null || fail "osslsigncode is not installed (scripts/install-deps.sh release installs it)"
    local certificate key usage
    # A file made by an older Windows may use algorithms that OpenSSL 3
    # keeps in its legacy provider.
    certificate=$(openssl pkcs12 -in "$pkcs12" -passin "file:$password_file" -nokeys -clcerts 2>/dev/null ||
                  openssl pkcs12 -legacy -in "$pkcs12" -passin "file:$password_file" -nokeys -clcerts 2>/dev/null) ||
        fail "cannot open $pkcs12 with the password in $password_file: the password is wrong, or it is not a PKCS#12 file"
    # Read whole first: grep -q ends at its first match, and under pipefail the
    # writer it leaves behind on a long key fails the pipe.
    key=$(openssl pkcs12 -in "$pkcs12" -passin "file:$password_file" -nocerts -nodes 2>/dev/null ||
          openssl pkcs12 -legacy -in "$pkcs12" -passin "file:$password_file" -nocerts -nodes 2>/dev/null) || true
    grep -q 'PRIVATE KEY' <<<"$key" || fail "$pkcs12 holds no private key to sign with"
    grep -q 'BEGIN CERTIFICATE' <<<"$certificate" || fail "$pkcs12 holds no certificate of its key"
    openssl x509 -noout -checkend 0 <<<"$certificate" >/dev/null ||
        fail "the certificate in $pkcs12 expired on $(openssl x509 -noout -enddate <<<"$certificate" | cut -d= -f2)"
    usage=$(openssl x509 -noout -ext extendedKeyUsage <<<"$certificate" 2>/dev/null || true)
    grep -q 'Code Signing' <<<"$usage" ||
        fail "the certificate in $pkcs12 is not for code signing (its extended key usage: $(tr -s ' \n' ' ' <<<"${usage:-none}"))"
}

sign() { # FILE
    local file=$1 timestamp=()
    [[ -z ${TEMPCONV_SIGN_TIMESTAMP_URL:-} ]] || timestamp=(-ts "$TEMPCONV_SIGN_TIMESTAMP_URL")
    rm -f "$file.signed"
    osslsigncode sign -pkcs12 "$pkcs12" -readpass "$password_file" -h sha256 \
        -n "Zorvin's Temp Conversion for Orvelle" -i https://zorvin.example/temp-conversion \
        -time "${SOURCE_DATE_EPOCH:-$(date +%s)}" "${timestamp[@]}" -in "$file" -out "$file.signed" >/dev/null ||
        { rm -f "$file.signed"; fail "osslsigncode could not sign $file with $pkcs12"; }
    mv "$file.signed" "$file"
}

case ${1:-} in
    check) check ;;
    sign) [[ $# -eq 2 ]] || fail "usage: authenticode.sh sign FILE"; check; sign "$2" ;;
    *) fail "usage: authenticode.sh check | sign FILE" ;;
esac
