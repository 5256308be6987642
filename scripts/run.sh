#!/usr/bin/env bash
# Set-up, build, and start the program from the folder that holds its guide
# (Help Contents looks for help1.hlp where the program starts).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
cd "${HUELOOM_BUILD_DIR:-$root/build}/app"
exec ./hueloom
