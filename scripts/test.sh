#!/usr/bin/env bash
# Set-up, build and every test, as CI runs it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
cd "${HUELOOM_BUILD_DIR:-$root/build}"
ctest --output-on-failure "$@"
