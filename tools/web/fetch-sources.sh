#!/usr/bin/env bash
# Downloads the Debian source packages of the libraries the browser build links
# into DEST (default build-web/src), with a private deb-src sources list so the
# machine's own apt configuration is left as it is. Already fetched packages are
# kept: a second run downloads nothing.
# fetch-sources.sh --versions DIR prints the newest source package of each
# (its .dsc name, so its version) and downloads nothing; DIR keeps the lists.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
versions_only=0
if [ "${1:-}" = "--versions" ]; then
  versions_only=1
  shift
fi
dest="${1:-$here/../../build-web/src}"
mkdir -p "$dest"
dest="$(cd "$dest" && pwd)"
apt_dir="$dest/.apt"

all=() missing=()
while read -r name; do
  [ -z "$name" ] || [ "${name:0:1}" = "#" ] && continue
  all+=("$name")
  compgen -G "$dest/${name}_*.dsc" >/dev/null || missing+=("$name")
done <"$here/packages.txt"
[ $versions_only -eq 1 ] && missing=("${all[@]}")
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
if [ $versions_only -eq 1 ]; then
  apt-get "${apt_opts[@]}" source --print-uris -qq "${missing[@]}" | awk '$2 ~ /\.dsc$/ {print $2}' | sort
  exit 0
fi
cd "$dest"
echo "Fetching sources: ${missing[*]}"
apt-get "${apt_opts[@]}" source --download-only -qq "${missing[@]}"
