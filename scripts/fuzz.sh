#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each of them.
#   scripts/fuzz.sh                 60 seconds a target
#   scripts/fuzz.sh -runs=20000     a bounded run, as the test suite does
# Extra arguments go to every fuzzer. Corpora live in build-fuzz/corpus/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${HUELOOM_FUZZ_BUILD_DIR:-$root/build-fuzz}"
CXX=clang++ cmake -S "$root/tests/fuzz" -B "$build" -G Ninja >/dev/null
cmake --build "$build" >/dev/null
args=("$@")
[ ${#args[@]} -gt 0 ] || args=(-max_total_time=60)
for fuzzer in "$build"/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  name="$(basename "$fuzzer")"
  dict=()
  [ -f "$root/tests/fuzz/$name.dict" ] && dict=(-dict="$root/tests/fuzz/$name.dict")
  mkdir -p "$build/corpus/$name"
  echo "== $name"
  if ! "$fuzzer" "$build/corpus/$name" "${dict[@]}" "${args[@]}" >"$build/$name.log" 2>&1; then
    cat "$build/$name.log"
    exit 1
  fi
  tail -n 1 "$build/$name.log"
done
