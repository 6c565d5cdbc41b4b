#!/usr/bin/env bash
# test.sh: sets up what is missing, then builds everything and runs every test: the rules
# cross-built for Windows, a minute of fuzzing, the whole suite with g++ (warnings as errors)
# and again with clang under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh

echo "== the rules and their tests, cross-built for Windows"
cmake --preset mingw >/dev/null
cmake --build --preset mingw

echo "== fuzzing the rules against their oracle"
bash tools/fuzz.sh "${QUORVALE_FUZZ_SECONDS:-60}"

echo "== every test, g++, warnings as errors"
cmake --workflow --preset ci

echo "== every test, clang, address and undefined-behaviour sanitizers"
cmake --workflow --preset asan
