#!/usr/bin/env bash
# Remakes the certificates of the tests' TLS server: a test authority, one key for every server
# certificate, and a certificate for each case that the tests try. Nothing here is secret.
set -euo pipefail
cd "$(dirname "$0")"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/ca.conf" <<CONF
[ca]
default_ca = tests
[tests]
database = $work/index.txt
new_certs_dir = $work
serial = $work/serial
default_md = sha256
policy = anything
unique_subject = no
[anything]
commonName = supplied
CONF
touch "$work/index.txt"
echo 01 >"$work/serial"

# Valid from a date that no test machine's clock is behind.
valid=(-startdate 20200101000000Z -enddate 21000101000000Z)
expired=(-startdate 20200101000000Z -enddate 20210101000000Z)
local_names="IP:127.0.0.1,DNS:localhost"

openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$work/ca.key" 2>/dev/null
openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out server.key 2>/dev/null

# issue FILE COMMON-NAME EXTENSIONS SIGNING-KEY OPTIONS...
issue() {
    local file=$1 name=$2 extensions=$3 key=$4
    shift 4
    local request_key=server.key
    [[ $file == ca.pem ]] && request_key=$work/ca.key
    openssl req -new -key "$request_key" -subj "/CN=$name" -out "$work/request"
    printf '%s\n' "$extensions" >"$work/extensions"
    openssl ca -batch -notext -config "$work/ca.conf" -keyfile "$key" \
        -extfile "$work/extensions" -in "$work/request" -out "$file" "$@" 2>/dev/null
}

server() { printf 'basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\nsubjectAltName=%s' "$1"; }

issue ca.pem "Orvelin test authority" \
    $'basicConstraints=critical,CA:TRUE\nkeyUsage=critical,keyCertSign' "$work/ca.key" \
    -selfsign "${valid[@]}"
issue localhost.pem 127.0.0.1 "$(server "$local_names")" "$work/ca.key" -cert ca.pem "${valid[@]}"
issue other-host.pem tv.example "$(server DNS:tv.example)" "$work/ca.key" -cert ca.pem "${valid[@]}"
issue expired.pem 127.0.0.1 "$(server "$local_names")" "$work/ca.key" -cert ca.pem "${expired[@]}"
issue self-signed.pem 127.0.0.1 "$(server "$local_names")" server.key -selfsign "${valid[@]}"
