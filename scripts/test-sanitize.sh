#!/usr/bin/env bash
# The Linux tests again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ (or
# $HUELOOM_SANITIZE_BUILD_DIR). Any finding stops the test that hit it.
# Extra arguments go to ctest.
#
# Left out, as they learn nothing more here:
#   fuzz_smoke             builds and runs its own sanitized (clang) targets
#   deb_package, desktop_metadata_valid
#                          check what is packaged and installed, not what runs
#   e2e_real_window, e2e_real_window_de
#                          a sanitized program ends too slowly for its fixed
#                          waits (File > Exit had not ended it after 15 s); the
#                          window tests run the same window headless here
#   power_cut              not registered in a sanitized build: it cuts the
#                          same saves on real file systems once, in the plain one
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${HUELOOM_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
"$root/scripts/setup.sh"
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
. "$root/scripts/compiler-cache.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$build"
export ASAN_OPTIONS="detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitize/leaks.supp:print_suppressions=0"
cd "$build"
ctest --output-on-failure -E '^(fuzz_smoke|deb_package|desktop_metadata_valid|e2e_real_window|e2e_real_window_de)$' "$@"
