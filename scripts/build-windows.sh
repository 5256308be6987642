#!/usr/bin/env bash
# Builds Hueloom for Windows into build-windows/ (or $HUELOOM_WINDOWS_BUILD_DIR):
# the programs, the tests, the portable zip and the installer, cross-compiled
# with mingw-w64 against the cached Qt for Windows (built first when missing).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${HUELOOM_WINDOWS_BUILD_DIR:-$root/build-windows}"
qt="$("$root/scripts/build-qt-windows.sh" | tail -n 1)"
. "$root/scripts/compiler-cache.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_FIND_ROOT_PATH="$qt" >/dev/null
cmake --build "$build"
