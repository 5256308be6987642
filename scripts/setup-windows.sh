#!/usr/bin/env bash
# Installs what building, testing and packaging Hueloom for Windows needs on
# top of the Linux set: the mingw-w64 cross compiler, wine and NSIS. Without
# recommends: wine's would bring sound, video and printing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/install-packages.sh" --no-install-recommends \
  g++-mingw-w64-x86-64-posix mingw-w64-tools \
  wine wine64 fonts-wine \
  nsis zip
