#!/usr/bin/env bash
# windows.sh: builds the whole game for 64-bit Windows on Debian 12 or 13: sets up what is missing,
# builds Qt and libjpeg for Windows once (kept in a cache folder, tools/windows/deps.sh), the
# game with mingw-w64, its ZIP package with the source package beside it, and the Wine prefix
# its tests run in. Prints the path of quorvale.exe as its last line. QUORVALE_CACHE_DIR moves
# the cache; arguments go to CMake's configuration (e.g. -DCMAKE_COMPILE_WARNING_AS_ERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
# What the steps print goes to the error stream; the output is the one path.
exec 3>&1 1>&2

bash tools/setup.sh windows
deps=$(bash tools/windows/deps.sh | tail -n 1)
# A build folder configured with another Qt (an older recipe's) keeps that Qt's package paths
# in its cache: start its configuration afresh.
fresh=()
if [ -f build/windows/CMakeCache.txt ] &&
    ! grep -qxF "QUORVALE_WINDOWS_DEPS:PATH=$deps" build/windows/CMakeCache.txt; then
    fresh=(--fresh)
fi
cmake --preset windows "${fresh[@]}" -DQUORVALE_WINDOWS_DEPS="$deps" "$@" >/dev/null
cmake --build --preset windows --target quorvale
bash tools/windows/wine_prefix.sh build/windows/wine
cpack --config build/windows/CPackConfig.cmake -B build/windows/package >/dev/null
cpack --config build/windows/CPackSourceConfig.cmake -B build/windows/package >/dev/null
echo "windows: package $PWD/build/windows/package/quorvale-1.0.0.0-win64.zip," \
    "its sources beside it: quorvale-1.0.0.0-source.zip"
echo "$PWD/build/windows/src/app/quorvale.exe" >&3
