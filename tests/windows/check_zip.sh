#!/usr/bin/env bash
# check_zip.sh BUILD_DIR WORK_DIR: builds the Windows package and checks what is inside: the
# program as built, its README, and the licence of everything linked into it.
set -euo pipefail
build=$1
work=$2

fail() {
    echo "check_zip: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" ||
    fail "cpack failed: $(cat "$work/cpack.log")"
zip=$work/cpack/quorvale-1.0.0.0-win64.zip
[ -f "$zip" ] || fail "no quorvale-1.0.0.0-win64.zip in $work/cpack: $(ls "$work/cpack")"

mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$zip")
top=$work/unpacked/quorvale-1.0.0.0-win64
[ -d "$top" ] || fail "the package does not unpack into quorvale-1.0.0.0-win64/"

cmp -s "$top/quorvale.exe" "$build/src/app/quorvale.exe" ||
    fail "quorvale.exe in the package is not the one built"
# Nothing else to run: no DLL travels with the program.
dlls=$(find "$top" -iname '*.dll')
[ -z "$dlls" ] || fail "DLLs in the package: $dlls"
grep -q "quorvale.exe is the whole game" "$top/README.txt" || fail "README.txt is missing"

for licence in qtbase/LGPL-3.0-only.txt qtbase/GPL-3.0-only.txt qtbase-freetype/LICENSE.txt \
    qtbase-harfbuzz/COPYING qtbase-libpng/LICENSE qtbase-pcre2/LICENCE qtbase-zlib/LICENSE \
    qtbase-double-conversion/LICENSE libjpeg-turbo/LICENSE.md libjpeg-turbo/README.ijg \
    mingw-w64-runtime/copyright gcc-runtime/copyright; do
    [ -s "$top/licences/$licence" ] || fail "licences/$licence is missing"
done
grep -q "GNU LESSER GENERAL PUBLIC LICENSE" "$top/licences/qtbase/LGPL-3.0-only.txt" ||
    fail "licences/qtbase/LGPL-3.0-only.txt is not the LGPL"
grep -q "winpthreads" "$top/licences/mingw-w64-runtime/copyright" ||
    fail "the mingw-w64 runtime's licences do not cover winpthreads"
echo "check_zip: $(basename "$zip"): quorvale.exe as built, README.txt and" \
    "$(find "$top/licences" -type f | wc -l) licence files"
