#!/usr/bin/env bash
# Installs the Debian packages named in the given lists (files of names, any
# number a line) that are not installed yet.
#
# Usage: packages.sh LIST...
set -euo pipefail
read -r -a packages <<<"$(cat "$@" | tr '\n' ' ')"
missing=()
for package in "${packages[@]}"; do
  [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == "install ok installed" ]] ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
