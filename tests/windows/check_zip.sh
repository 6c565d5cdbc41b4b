#!/usr/bin/env bash
# check_zip.sh BUILD_DIR WORK_DIR: builds the Windows package and the source package beside it
# and checks what is inside: the program as built, its README, the game's own licence and that
# of everything linked into it; and the sources the program was built from.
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
readme=$top/README.txt
[ -f "$readme" ] || fail "README.txt is missing"
# What a Windows player must be told, and the credits FreeType's and the IJG's licences ask of
# the documentation.
while IFS= read -r line; do
    [ -z "$line" ] && continue
    tr -d '\r' <"$readme" | tr '\n' ' ' | tr -s ' ' | grep -Eq -- "$line" ||
        fail "README.txt does not say: $line"
done <<'EXPECTED'
quorvale.exe is the whole game
runs on Windows 10 or later
not signed\. .*SmartScreen may warn
delete the folder\. The game writes no files and no registry keys
under CC0-1\.0: LICENSE\.txt
sources, .* are in quorvale-1\.0\.0\.0-source\.zip, published beside this package
Portions of this software are copyright © 20[0-9]{2} The FreeType Project \(www\.freetype\.org\)\. All rights reserved\.
This software is based in part on the work of the Independent JPEG Group\.
EXPECTED

# The game's own licence, and every licence under a name Windows opens as text.
cmp -s "$top/LICENSE.txt" "$(dirname "$0")/../../LICENSE" ||
    fail "LICENSE.txt is not the game's LICENSE"
grep -q "CC0 1.0 Universal" "$top/LICENSE.txt" || fail "LICENSE.txt is not CC0-1.0"
untyped=$(find "$top" -type f ! -name '*.txt' ! -name quorvale.exe -printf '%P\n')
[ -z "$untyped" ] || fail "files without a .txt extension: $untyped"
for licence in qtbase/LGPL-3.0-only.txt qtbase/GPL-3.0-only.txt qtbase-freetype/LICENSE.txt \
    qtbase-harfbuzz/COPYING.txt qtbase-libpng/LICENSE.txt qtbase-pcre2/LICENCE.txt \
    qtbase-zlib/LICENSE.txt qtbase-double-conversion/LICENSE.txt libjpeg-turbo/LICENSE.md.txt \
    libjpeg-turbo/README.ijg.txt mingw-w64-runtime/copyright.txt gcc-runtime/copyright.txt; do
    [ -s "$top/licences/$licence" ] || fail "licences/$licence is missing"
done
grep -q "GNU LESSER GENERAL PUBLIC LICENSE" "$top/licences/qtbase/LGPL-3.0-only.txt" ||
    fail "licences/qtbase/LGPL-3.0-only.txt is not the LGPL"
grep -q "winpthreads" "$top/licences/mingw-w64-runtime/copyright.txt" ||
    fail "the mingw-w64 runtime's licences do not cover winpthreads"

# The sources, as README.txt names them: the whole tree the program is built from, without
# build folders or version control.
cpack --config "$build/CPackSourceConfig.cmake" -B "$work/cpack" >"$work/cpack-source.log" ||
    fail "cpack of the sources failed: $(cat "$work/cpack-source.log")"
sources=$work/cpack/quorvale-1.0.0.0-source.zip
[ -f "$sources" ] || fail "no quorvale-1.0.0.0-source.zip in $work/cpack: $(ls "$work/cpack")"
mkdir "$work/sources"
(cd "$work/sources" && cmake -E tar xf "$sources")
tree=$work/sources/quorvale-1.0.0.0-source
[ -d "$tree" ] || fail "the sources do not unpack into quorvale-1.0.0.0-source/"
repo=$(cd "$(dirname "$0")/../.." && pwd)
if git -C "$repo" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    missing=$(cd "$repo" && git ls-files | while IFS= read -r file; do
        [ -e "$tree/$file" ] || echo "$file"
    done)
    [ -z "$missing" ] || fail "the sources lack: $(head -n 5 <<<"$missing")"
fi
for file in LICENSE CMakeLists.txt README.md tools/windows/deps.sh src/app/main.cpp; do
    [ -f "$tree/$file" ] || fail "the sources lack $file"
done
strays=$(cd "$tree" && find . \( -path ./build -o -name .git \) -print -quit)
[ -z "$strays" ] || fail "the sources carry $strays"

echo "check_zip: $(basename "$zip"): quorvale.exe as built, README.txt, LICENSE.txt and" \
    "$(find "$top/licences" -type f | wc -l) licence files; $(basename "$sources"):" \
    "$(find "$tree" -type f | wc -l) files"
