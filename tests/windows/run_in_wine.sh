#!/usr/bin/env bash
# run_in_wine.sh PREFIX PROGRAM.exe [ARGUMENTS...]: runs a Windows test program under 64-bit
# Wine in the prefix PREFIX (made by tools/windows/wine_prefix.sh) and ends with its status.
# ctest starts every Windows test through this script (CMAKE_CROSSCOMPILING_EMULATOR). A test
# started alone waits some 2.5 s for Wine's session to start: the windows test preset runs four
# at a time, which keeps one session going (a whole run: 50 s rather than 7 minutes).
set -euo pipefail

prefix=${1:?usage: run_in_wine.sh PREFIX PROGRAM.exe [ARGUMENTS...]}
shift
if [ ! -f "$prefix/.made" ]; then
    echo "run_in_wine: no Wine prefix in $prefix; make it with" \
        "tools/windows/wine_prefix.sh $prefix" >&2
    exit 1
fi
export WINEPREFIX
WINEPREFIX=$(cd "$prefix" && pwd)
export WINEDEBUG=${WINEDEBUG:--all}

# Wine keeps the QT_ variables of this machine away from Windows programs, and hands them
# WINEQT_ ones instead, without the prefix: pass on what the test asks for that way.
while IFS='=' read -r name value; do
    export "WINE$name=$value"
done < <(env | grep '^QT_[A-Za-z0-9_]*=' || true)
# A Windows program with no console window sends Qt's messages, test reports included, to the
# debugger instead; under Wine no console is attached, so ask for them on the standard streams.
export WINEQT_FORCE_STDERR_LOGGING=1
# On Windows the offscreen platform finds fonts only in one folder: the prefix has one with
# the faces the game is designed for, as a Windows machine would (Wine's drive Z: is /).
export WINEQT_QPA_FONTDIR=${WINEQT_QPA_FONTDIR:-Z:$WINEPREFIX/qt-fonts}

# Wine's session ends a few seconds after its last program. A program that connects in the
# instant the session stops listening is turned away before any of its own code has run: Wine
# prints only "wine client error:...: recvmsg: Connection reset by peer". Start such a program
# once more (the next start waits for the old session to go and begins a new one); any other
# failure, or this one twice, is the program's status.
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
turned_away() {
    [ "$(wc -l <"$errors")" -eq 1 ] &&
        grep -q '^wine client error:[0-9a-f]*: recvmsg: Connection reset by peer$' "$errors"
}
for attempt in 1 2; do
    status=0
    /usr/lib/wine/wine64 "$@" 2> >(tee "$errors" >&2) || status=$?
    wait $! # until tee has written every line
    if [ "$status" -ne 0 ] && [ "$attempt" -eq 1 ] && turned_away; then
        echo "run_in_wine: Wine's session closed as $1 connected; starting it again" >&2
        continue
    fi
    exit "$status"
done
