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

exec /usr/lib/wine/wine64 "$@"
