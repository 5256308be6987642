#!/usr/bin/env bash
# Both programs are run from whatever folder the player is in, a game's
# folder or a downloaded archive among them: a library planted there must
# never be loaded. A garbage libc.so.6 (and Qt libraries) in the working
# folder would stop the program, or worse, if the loader looked there.
#   working_folder_libraries_test.sh HUELOOM HUELOOM_CLI
set -uo pipefail
failed=0
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export HOME=$folder XDG_CONFIG_HOME=$folder/config XDG_RUNTIME_DIR=$folder QT_QPA_PLATFORM=offscreen
for library in libc.so.6 libstdc++.so.6 libm.so.6 libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6; do
  echo "planted, not a library" >"$folder/$library"
done
for program in "$@"; do
  out=$(cd "$folder" && "$program" --version 2>&1)
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL: $program --version run in a folder with planted libraries: exit $status: $out"
    failed=1
  fi
done
exit $failed
