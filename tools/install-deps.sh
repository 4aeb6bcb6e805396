#!/usr/bin/env bash
# Installs the Debian packages the build, the window and the tests need.
# Does nothing when they are all present; uses sudo when not run as root.
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  # A compiler cache (make uses it when present) and a faster linker for the
  # many test programs.
  ccache lld
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libgl1-mesa-dri
  libbullet-dev libsqlite3-dev libcurl4-openssl-dev libzip-dev libstb-dev
  libglm-dev nlohmann-json3-dev libcli11-dev libpng-dev libjpeg62-turbo-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core
  # The check that the tests and the games reach nothing beyond 127.0.0.1.
  strace
  # The browser build (make web): emscripten, and the tools that unpack and
  # prepare Debian's source packages of the libraries it builds.
  emscripten dpkg-dev patch bzip2 xz-utils tcl
  # The browser tests' headless browser.
  chromium
)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
$sudo_cmd apt-get update
DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
