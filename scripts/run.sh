#!/usr/bin/env bash
# Set-up, build, and start the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
exec "${HUELOOM_BUILD_DIR:-$root/build}/cli/hueloom-cli" --help
