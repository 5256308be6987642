#!/usr/bin/env bash
# The Windows leg, from a fresh Debian 12 machine: set-up, Qt for Windows
# (once; it is cached), the Windows build and package, and every Windows test
# under wine through CTest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${HUELOOM_WINDOWS_BUILD_DIR:-$root/build-windows}"
"$root/scripts/build-windows.sh"
cd "$build"
# Without a running wine server, tests under wine crawl or hang.
./wine-run.sh --start
trap './wine-run.sh --stop' EXIT
ctest --output-on-failure "$@"
