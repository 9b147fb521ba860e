#!/usr/bin/env bash
# Installs what building, running and testing need on a fresh Debian machine.
# Safe to run again: it installs only what is missing.
set -euo pipefail

# clang and its runtime libraries (libFuzzer, the sanitizers) build the fuzz targets; SDL2 with
# SDL2_ttf and the DejaVu fonts draw the window, Xvfb gives the window tests a display; curl orders
# the run's reels from the stand-in server.
packages=(
  g++ cmake ninja-build pkg-config openssl ca-certificates curl
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcurl4-openssl-dev libboost-dev libssl-dev libfmt-dev libstb-dev
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core xvfb xauth
  nodejs npm
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A Node.js that came from elsewhere than Debian's packages serves as well.
if command -v node >/dev/null && command -v npm >/dev/null; then
  missing=("${missing[@]/nodejs}"); missing=("${missing[@]/npm}")
fi
read -r -a missing <<<"${missing[*]}"

if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=(); [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

here=$(cd "$(dirname "$0")/.." && pwd)
if [ -f "$here/devserver/package-lock.json" ]; then
  (cd "$here/devserver" && { [ -d node_modules ] && npm ls --silent >/dev/null 2>&1 || npm ci --no-audit --no-fund --silent; })
fi
