#!/usr/bin/env bash
# Prints the folder, under CACHE (a cache kept outside any clone), that holds
# the browser libraries' sources, unpacked trees and prefix for the current
# Debian source versions, the recipes in this folder and the emscripten in use:
# build-prefix.sh builds into it once, and every later run with the same key
# (any clone on this machine) finds the prefix ready. cached-root.sh CACHE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cache="${1:?usage: cached-root.sh CACHE}"
mkdir -p "$cache"
cache="$(cd "$cache" && pwd)"
versions="$("$here/fetch-sources.sh" --versions "$cache/.lists")"
[ -n "$versions" ] || { echo "cached-root.sh: no source versions found" >&2; exit 1; }
key="$( {
  echo "$versions"
  cat "$here/build-prefix.sh" "$here/fetch-sources.sh" "$here/packages.txt" "$here/prefix-check.cpp"
  emcc --version 2>/dev/null | head -1
} | sha256sum | cut -c1-16)"
echo "$cache/$key"
