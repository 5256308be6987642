#!/usr/bin/env bash
# What hueloom does with its command line before any window opens, started
# with no display at all: --help and --version answer; an unknown option or a
# second FILE is named on stderr with exit 1 and a pointer to --help, as
# hueloom-cli gives it, Qt's own options left to Qt.
# Answers and errors speak the language chosen in Hueloom.INI, else the
# system's.
#   window_command_line_test.sh HUELOOM VERSION
set -uo pipefail
hueloom=$1 version=$2
failed=0
fail() { echo "FAIL: $*"; failed=1; }
# Whether a line of $2 starts with $1.
starts() {
  local line
  while IFS= read -r line; do [[ $line == "$1"* ]] && return 0; done <<<"$2"
  return 1
}

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home
mkdir -p "$XDG_CONFIG_HOME"

# Hueloom.INI's language | the system's (LANG) | arguments | exit code |
# start of a line of stdout, else of stderr
cases=(
  "||--help|0|Usage: "
  "||-h --no-such-option|0|Usage: "
  "||--version|0|hueloom $version"
  "||--no-such-option|1|hueloom: Unknown option 'no-such-option'. (try --help)"
  "||-x settings.cfg|1|hueloom: Unknown option 'x'. (try --help)"
  "||one.cfg two.cfg|1|hueloom: Only one FILE can be opened, not 2. (try --help)"
  "||--bogus|1|hueloom: Unknown option 'bogus'. (try --help)"
  "||-platform offscreen --bogus|1|hueloom: Unknown option 'bogus'. (try --help)"
  "||--style=Fusion -reverse one.cfg two.cfg|1|hueloom: Only one FILE can be opened, not 2. (try --help)"
  "||-platform xcb one.cfg two.cfg|1|hueloom: Only one FILE can be opened, not 2. (try --help)"
  "de||--help|0|Aufruf: "
  "de||--help|0|  -h, --help  Gibt diesen Text aus und beendet das Programm."
  "de||--help|0|  DATEI       Die Einstellungsdatei des Spiels."
  "de||one.cfg two.cfg three.cfg|1|hueloom: Es lässt sich nur eine DATEI öffnen, angegeben sind 3. (siehe --help)"
  "de||--bogus|1|hueloom: Unbekannte Option 'bogus'. (siehe --help)"
  "|de_DE.UTF-8|-h|0|  -h, --help  Gibt diesen Text aus und beendet das Programm."
  "en|de_DE.UTF-8|-h|0|  -h, --help  Prints this text and exits."
)
for case in "${cases[@]}"; do
  IFS='|' read -r chosen system words code expected <<<"$case"
  read -ra args <<<"$words"
  if [ -n "$chosen" ]; then
    printf '[Options]\nLanguage=%s\n' "$chosen" >"$XDG_CONFIG_HOME/Hueloom.INI"
  else
    rm -f "$XDG_CONFIG_HOME/Hueloom.INI"
  fi
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES -u LANGUAGE \
        LANG="${system:-C.UTF-8}" timeout 20 "$hueloom" "${args[@]}" 2>"$home/err")
  got=$?
  [ -n "$out" ] || out=$(grep -v '^QStandardPaths' "$home/err")
  [ "$got" = "$code" ] || fail "hueloom $words exited with $got, expected $code"
  starts "$expected" "$out" \
    || fail "hueloom $words (Language=$chosen, LANG=$system) printed no line starting '$expected':"$'\n'"$out"
done
exit "$failed"
