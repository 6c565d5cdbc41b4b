#!/usr/bin/env bash
# check_exe.sh quorvale.exe SYSTEM32: the Windows executable is a GUI program (no console
# window beside it) and stands alone: every DLL it imports is one of Windows' own, found in the
# system folder SYSTEM32 (a Wine prefix's) or an API set the loader maps to one, and none is a
# Qt, C++ or thread runtime that would have to ship beside it.
set -euo pipefail

exe=${1:?usage: check_exe.sh quorvale.exe SYSTEM32}
system32=${2:?usage: check_exe.sh quorvale.exe SYSTEM32}
headers=$(x86_64-w64-mingw32-objdump --private-headers "$exe")
failures=0

subsystem=$(sed -n 's/^Subsystem[[:space:]]*\([0-9a-fA-F]*\).*/\1/p' <<<"$headers")
if [ "$((16#${subsystem:-0}))" -eq 2 ]; then
    echo "ok: GUI subsystem (2)"
else
    echo "FAIL: subsystem ${subsystem:-none}, not 2 (Windows GUI): a console would open"
    failures=$((failures + 1))
fi

imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
[ -n "$imports" ] || {
    echo "FAIL: no imported DLL found"
    exit 1
}
while read -r dll; do
    case ${dll,,} in
    qt6* | libstdc++* | libgcc* | libwinpthread* | libjpeg* | zlib*)
        echo "FAIL: imports $dll, which would have to ship beside it"
        failures=$((failures + 1))
        ;;
    api-ms-win-* | ext-ms-win-*)
        # An API set: a name Windows' loader maps to one of its own DLLs, with no file of its own.
        echo "ok: $dll is an API set of Windows"
        ;;
    *)
        if [ -n "$(find "$system32" -maxdepth 1 -iname "$dll" -print -quit)" ]; then
            echo "ok: $dll is Windows' own"
        else
            echo "FAIL: imports $dll, which is not in Windows' system folder"
            failures=$((failures + 1))
        fi
        ;;
    esac
done <<<"$imports"

[ $failures -eq 0 ] || exit 1
echo "check_exe: $exe is a GUI program that imports $(wc -l <<<"$imports") of Windows' own DLLs only"
