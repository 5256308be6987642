#!/bin/sh
# Runs a Qt Test program under wine. There Qt Test writes to the Windows
# debug output, which nobody sees, so its log goes to a file that is printed
# afterwards.
#   qt_test_under_wine.sh WINE_RUN PROGRAM [ARGUMENTS]
set -u
run="$1"
program="$2"
shift 2
log="$(basename "$program" .exe).log"
rm -f "$log"
code=0
"$run" "$program" -o "$log,txt" "$@" || code=$?
cat "$log" 2>/dev/null || echo "$program wrote no log"
exit "$code"
