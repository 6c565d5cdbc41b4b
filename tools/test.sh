#!/usr/bin/env bash
# test.sh [LEG...]: sets up what is missing, then builds everything and runs every test, in
# these legs (all of them by default, in this order):
#   windows   the whole game and its suite built for Windows and run under Wine
#   fuzz      a minute of fuzzing the rules against their oracle (QUORVALE_FUZZ_SECONDS)
#   gxx       the whole suite with g++, warnings as errors
#   clang     the whole suite with clang, AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."

legs=("$@")
[ ${#legs[@]} -eq 0 ] && legs=(windows fuzz gxx clang)
sets=(play tests)
for leg in "${legs[@]}"; do
    case $leg in
    windows) sets+=(windows) ;;
    fuzz | clang) [[ " ${sets[*]} " == *" clang "* ]] || sets+=(clang) ;;
    gxx) ;;
    *) echo "test: no leg named $leg (windows, fuzz, gxx, clang)" >&2; exit 2 ;;
    esac
done
bash tools/setup.sh "${sets[@]}"

for leg in "${legs[@]}"; do
    case $leg in
    windows)
        echo "== the game and every test built for Windows (warnings as errors), run under Wine"
        bash tools/windows.sh -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
        cmake --build --preset windows
        ctest --preset windows
        ;;
    fuzz)
        echo "== fuzzing the rules against their oracle"
        bash tools/fuzz.sh "${QUORVALE_FUZZ_SECONDS:-60}"
        ;;
    gxx)
        echo "== every test, g++, warnings as errors"
        cmake --workflow --preset ci
        ;;
    clang)
        echo "== every test, clang, address and undefined-behaviour sanitizers"
        cmake --workflow --preset asan
        ;;
    esac
done
