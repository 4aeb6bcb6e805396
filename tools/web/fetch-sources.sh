#!/usr/bin/env bash
# Downloads the Debian source packages of the libraries the browser build links
# into DEST (default build-web/src), with a private deb-src sources list so the
# machine's own apt configuration is left as it is. Already fetched packages are
# kept: a second run downloads nothing.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
dest="${1:-$here/../../build-web/src}"
mkdir -p "$dest"
dest="$(cd "$dest" && pwd)"
apt_dir="$dest/.apt"

missing=()
while read -r name; do
  [ -z "$name" ] || [ "${name:0:1}" = "#" ] && continue
  compgen -G "$dest/${name}_*.dsc" >/dev/null || missing+=("$name")
done <"$here/packages.txt"
[ ${#missing[@]} -eq 0 ] && exit 0

mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts"
cat >"$apt_dir/sources.sources" <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
apt_opts=(
  -o "Dir::Etc::SourceList=/dev/null"
  -o "Dir::Etc::SourceParts=$apt_dir/parts"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o "APT::Sandbox::User=root"
)
cp "$apt_dir/sources.sources" "$apt_dir/parts/debian-src.sources"
mkdir -p "$apt_dir/cache/archives/partial"
apt-get "${apt_opts[@]}" update -qq
cd "$dest"
echo "Fetching sources: ${missing[*]}"
apt-get "${apt_opts[@]}" source --download-only -qq "${missing[@]}"
