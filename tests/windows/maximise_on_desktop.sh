#!/usr/bin/env bash
# maximise_on_desktop.sh PREFIX quorvale.exe maximise_on_desktop.exe WORKDIR: on the display
# wine_desktop.sh gives it, opens Wine's own desktop (explorer /desktop), which manages windows
# by Windows' rules rather than the X window manager's, and there has maximise_on_desktop.exe
# start the game and ask it to maximise. Prints its report; ends with its verdict.
set -uo pipefail

prefix=$(cd "${1:?usage: maximise_on_desktop.sh PREFIX quorvale.exe PROBE.exe WORKDIR}" && pwd)
exe=${2:?} probe=${3:?} work=${4:?}
export WINEPREFIX=$prefix WINEDEBUG=-all
[ -n "${DISPLAY:-}" ] || {
    echo "maximise_on_desktop: run it on a display: wine_desktop.sh PREFIX $0 ..." >&2
    exit 2
}
rm -rf "$work"
mkdir -p "$work/game"
# As a player has it: the program alone in a folder on drive C:.
game=$prefix/drive_c/quorvale-maximise
rm -rf "$game"
mkdir -p "$game"
cp "$exe" "$game/quorvale.exe"
cp "$probe" "$game/maximise_on_desktop.exe"
cd "$game" || exit 1
/usr/lib/wine/wine64 explorer /desktop=shell,1024x768 maximise_on_desktop.exe \
    'C:\quorvale-maximise\quorvale.exe' 'C:\quorvale-maximise\report.txt' \
    >"$work/explorer.log" 2>&1 &
explorer=$!
for _ in $(seq 120); do
    grep -q '^done:' "$game/report.txt" 2>/dev/null && break
    sleep 1
done
kill "$explorer" 2>/dev/null
[ -f "$game/report.txt" ] || {
    echo "FAIL: no report from maximise_on_desktop.exe: $(cat "$work/explorer.log")"
    exit 1
}
cp "$game/report.txt" "$work/"
cat "$game/report.txt"
grep -q '^done: every check passed' "$game/report.txt"
