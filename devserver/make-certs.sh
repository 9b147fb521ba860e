#!/usr/bin/env bash
# Makes a local certificate authority and a server certificate for 127.0.0.1 and localhost,
# signed by it, in the folder given: ca.pem, server.pem, server-key.pem. The server key never
# leaves that folder (keep it outside version control). Does nothing when the folder holds the
# certificates, and is safe to run from several processes at once: the folder is made aside and
# appears whole by one rename.
set -euo pipefail

out=${1:?usage: make-certs.sh <folder>}
[ -f "$out/ca.pem" ] && exit 0
mkdir -p "$(dirname "$out")"
work=$(mktemp -d "$out.XXXXXX")
trap 'rm -rf "$work"' EXIT
umask 077

openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 3650 -subj "/CN=Quillamor local CA" \
  -keyout "$work/ca-key.pem" -out "$work/ca.pem" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null

openssl req -newkey rsa:2048 -nodes -sha256 -subj "/CN=localhost" \
  -keyout "$work/server-key.pem" -out "$work/server.csr" 2>/dev/null
cat >"$work/server.ext" <<'EXT'
basicConstraints=CA:FALSE
keyUsage=critical,digitalSignature,keyEncipherment
extendedKeyUsage=serverAuth
subjectAltName=IP:127.0.0.1,DNS:localhost
EXT
openssl x509 -req -sha256 -days 3650 -in "$work/server.csr" -CA "$work/ca.pem" -CAkey "$work/ca-key.pem" \
  -CAcreateserial -extfile "$work/server.ext" -out "$work/server.pem" 2>/dev/null

# The CA's key is not kept: nothing else is ever signed with it.
rm -f "$work/ca-key.pem" "$work/ca.srl" "$work/server.csr" "$work/server.ext"
chmod 644 "$work/ca.pem" "$work/server.pem"
chmod 755 "$work"
# A racing maker may have won; its folder serves as well.
mv -T "$work" "$out" 2>/dev/null || [ -f "$out/ca.pem" ]
