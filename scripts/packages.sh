# Installs the Debian packages of debian-packages.txt that are missing.
# Sourced by play.sh and test.sh.
read -r -a packages <<<"$(tr '\n' ' ' <"$(dirname "${BASH_SOURCE[0]}")/debian-packages.txt")"
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
  as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
