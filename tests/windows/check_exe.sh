#!/usr/bin/env bash
# check_exe.sh quorvale.exe SYSTEM32: the Windows executable is a GUI program (no console
# window beside it) and stands alone: every DLL it imports is one of Windows' own, found in the
# system folder SYSTEM32 (a Wine prefix's) or an API set the loader maps to one, and none is a
# Qt, C++ or thread runtime that would have to ship beside it; Direct3D and the file dialogs are
# not loaded as it starts; its header asks for the Windows its imports need; and it stays
# within 10 MB.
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

# The Windows it claims to need is the one its imports do (SHCORE.dll and Windows 8's API sets
# at least), as README.txt says: Windows 10.
for field in MajorSubsystemVersion MajorOSystemVersion; do
    version=$(sed -n "s/^$field[[:space:]]*\([0-9]*\).*/\1/p" <<<"$headers")
    if [ "${version:-0}" -eq 10 ]; then
        echo "ok: $field 10 (Windows 10)"
    else
        echo "FAIL: $field ${version:-missing}, not 10 (Windows 10, as README.txt says)"
        failures=$((failures + 1))
    fi
done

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
    d3d9.dll | d3d11.dll | d3d12.dll | dxgi.dll | dcomp.dll | comdlg32.dll | ws2_32.dll | \
        winmm.dll | oleaut32.dll)
        # Direct3D, the file dialogs, Winsock, the multimedia timers and OLE Automation, which
        # the game does not use as it starts: loaded at start they cost time and memory (under
        # Wine, its OpenGL and printing libraries too, and winmm's audio codec manager).
        echo "FAIL: loads $dll as it starts; it should be delay-loaded (windows_delay_load.cmake)"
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

# The size budget, in decimal megabytes as the README gives the sizes: the static Qt is most of
# the program, and a Qt built with more of itself than the game needs goes over it.
budget=10000000
size=$(stat -c %s "$exe")
if [ "$size" -le $budget ]; then
    echo "ok: $size bytes, within $budget"
else
    echo "FAIL: $size bytes, over the budget of $budget (README: the Windows build's size)"
    failures=$((failures + 1))
fi

[ $failures -eq 0 ] || exit 1
echo "check_exe: $exe is a GUI program that imports $(wc -l <<<"$imports") of Windows' own DLLs only"
