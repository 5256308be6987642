#!/usr/bin/env bash
# Installs those of the named Debian packages that are missing, passing any
# leading --options on to apt-get install. Runs apt-get update only when
# something is missing, and sudo only when not root. Reports on stderr, so
# that scripts that print a result on stdout can call it.
#   install-packages.sh [--APT-OPTION...] PACKAGE...
set -euo pipefail
options=()
while [[ "${1:-}" == --* ]]; do
  options+=("$1")
  shift
done

missing=()
for p in "$@"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}" >&2
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=1800)
"${apt[@]}" update -qq >&2
"${apt[@]}" install -y -qq "${options[@]}" "${missing[@]}" >&2
