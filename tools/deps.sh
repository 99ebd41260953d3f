#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, only
# when one of them is missing. Runs `apt-get update` once before installing.
# `deps.sh fuzz` adds clang and its fuzzing runtime, which only the
# coverage-guided fuzzing build uses (about 50 MB to fetch, 280 MB
# installed, so `make test` on a fresh machine does without them).
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libfreetype-dev fonts-dejavu-core libpng-dev zlib1g-dev
  libgdbm-dev libcrypt-dev libcurl4-openssl-dev libcpp-httplib-dev libsqlite3-dev
  xvfb ccache libcli11-dev
  libpq-dev postgresql python3-pyftpdlib libgtk-3-dev chromium libssl-dev curl
  libboost-dev nginx-light
)
for extra in "$@"; do
  case "$extra" in
    fuzz) pkgs+=(clang libclang-rt-14-dev) ;;
    *) echo "deps.sh: unknown package group '$extra' (known: fuzz)" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
