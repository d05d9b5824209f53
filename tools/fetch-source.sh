#!/usr/bin/env bash
# Unpacks the Debian source package of a third-party library into a folder, from the mirrors
# apt already uses. The deb-src entries and package lists live in a temporary folder for the
# download only, so the machine's apt configuration stays as it was.
# Usage: tools/fetch-source.sh <source package> <destination folder>
set -euo pipefail
package=$1
destination=$2

"$(dirname "$0")/install-packages.sh" <(echo dpkg-dev)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/parts"
# deb822 and one-line source entries alike, turned into deb-src entries.
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$file" ] && sed -n 's/^deb /deb-src /p' "$file"
done >"$work/sources.list"
for file in /etc/apt/sources.list.d/*.sources; do
  [ -f "$file" ] && sed 's/^Types:.*/Types: deb-src/' "$file" && echo
done >"$work/parts/deb-src.sources"
apt_options=(-o APT::Sandbox::User=root -o "Dir::Etc::SourceList=$work/sources.list" -o "Dir::Etc::SourceParts=$work/parts"
             -o "Dir::State::Lists=$work/lists" -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=")
apt-get "${apt_options[@]}" update -qq
mkdir -p "$destination"
(cd "$destination" && apt-get "${apt_options[@]}" source -qq --only-source "$package")
