#!/usr/bin/env bash
# Installs the Debian packages that building, testing and packaging Hueloom
# for Windows need: the mingw-w64 cross compiler, wine, NSIS, the sources of
# Qt and GoogleTest, and Debian's own Qt for the host tools.
# Runs apt-get update only when something is missing; sudo only when not root.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"

packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-tools
  wine wine64 fonts-wine
  nsis zip
  dpkg-dev
  googletest
  qt6-base-dev qt6-base-dev-tools
  xvfb xauth xdotool openbox imagemagick fonts-liberation
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}" >&2
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=1800)
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >&2
