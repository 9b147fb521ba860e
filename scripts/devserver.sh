# Sourced by scripts that need a stand-in server of their own for as long as they run:
#   source scripts/devserver.sh; start_devserver STATE_DIR [server arguments...]
# makes the certificates under STATE_DIR/certs when missing, starts the server on a free loopback
# port (output in STATE_DIR/server.log), waits until it listens, and stops it when the script
# exits. Sets DEVSERVER_URL (https://127.0.0.1:PORT) and DEVSERVER_CA (the CA file).

start_devserver() {
  local root state=$1
  shift
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  "$root/devserver/make-certs.sh" "$state/certs"
  rm -f "$state/port"
  node "$root/devserver/src/main.js" --certs "$state/certs" --port 0 --port-file "$state/port" "$@" \
    >"$state/server.log" 2>&1 &
  DEVSERVER_PID=$!
  trap 'kill "$DEVSERVER_PID" 2>/dev/null || true' EXIT
  for _ in $(seq 300); do
    [ -s "$state/port" ] && break
    kill -0 "$DEVSERVER_PID" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$state/port" ]; then
    echo "the stand-in server did not start:" >&2
    cat "$state/server.log" >&2
    return 1
  fi
  DEVSERVER_URL="https://127.0.0.1:$(cat "$state/port")"
  DEVSERVER_CA="$state/certs/ca.pem"
}
