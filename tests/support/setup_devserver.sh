#!/usr/bin/env bash
# Prepares what every stand-in server instance of a build shares: its certificates (and a second,
# unrelated CA for the tests that must see verification fail) under the folder given, and a
# check that the server's npm packages are installed.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
state=${1:?usage: setup_devserver.sh <folder>}

if [ ! -d "$here/devserver/node_modules/socket.io" ]; then
  echo "devserver/node_modules is missing: run scripts/install-deps.sh" >&2
  exit 1
fi
"$here/devserver/make-certs.sh" "$state/certs"
"$here/devserver/make-certs.sh" "$state/untrusted-certs"
