#!/usr/bin/env bash
# What hueloom does with its command line before any window opens, started
# with no display at all: --help and --version answer; an unknown option or a
# second FILE is named on stderr with exit 1, Qt's own options left to Qt.
#   window_command_line_test.sh HUELOOM VERSION
set -uo pipefail
hueloom=$1 version=$2
failed=0
fail() { echo "FAIL: $*"; failed=1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home

# arguments | exit code | start of the first line of stdout, else of stderr
cases=(
  "--help|0|Usage: "
  "-h --no-such-option|0|Usage: "
  "--version|0|hueloom $version"
  "--no-such-option|1|hueloom: Unknown option 'no-such-option'."
  "-x settings.cfg|1|hueloom: Unknown option 'x'."
  "one.cfg two.cfg|1|hueloom: Only one FILE can be opened, not 2."
  "--bogus|1|hueloom: Unknown option 'bogus'."
  "-platform offscreen --bogus|1|hueloom: Unknown option 'bogus'."
  "--style=Fusion -reverse one.cfg two.cfg|1|hueloom: Only one FILE can be opened, not 2."
  "-platform xcb one.cfg two.cfg|1|hueloom: Only one FILE can be opened, not 2."
)
for case in "${cases[@]}"; do
  IFS='|' read -r words code expected <<<"$case"
  read -ra args <<<"$words"
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$hueloom" "${args[@]}" 2>"$home/err")
  got=$?
  first=$(head -n 1 <<<"$out")
  [ -n "$first" ] || first=$(grep -v '^QStandardPaths' "$home/err" | head -n 1)
  [ "$got" = "$code" ] || fail "hueloom $words exited with $got, expected $code"
  [[ $first == "$expected"* ]] || fail "hueloom $words printed '$first', expected '$expected'"
done
exit "$failed"
