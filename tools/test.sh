#!/usr/bin/env bash
# test.sh: sets up what is missing, then builds everything and runs every test: the whole game
# and its suite built for Windows and run under Wine, a minute of fuzzing, the whole suite with
# g++ (warnings as errors) and again with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh

echo "== the game and every test built for Windows (warnings as errors), run under Wine"
bash tools/windows.sh -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build --preset windows
ctest --preset windows

echo "== fuzzing the rules against their oracle"
bash tools/fuzz.sh "${QUORVALE_FUZZ_SECONDS:-60}"

echo "== every test, g++, warnings as errors"
cmake --workflow --preset ci

echo "== every test, clang, address and undefined-behaviour sanitizers"
cmake --workflow --preset asan
