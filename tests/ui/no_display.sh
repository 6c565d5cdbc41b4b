#!/bin/sh
# no_display.sh GAME: started with no display, the game prints one clear line and fails.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
rc=$?
[ "$rc" -ne 0 ] || { echo "FAIL: exit status 0"; exit 1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "FAIL: more than one line: $out"; exit 1; }
case $out in
"quorvale: needs a graphical display"*) echo "ok: $out" ;;
*) echo "FAIL: unexpected output: $out"; exit 1 ;;
esac
