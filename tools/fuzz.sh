#!/usr/bin/env bash
# fuzz.sh [SECONDS]: fuzzes the rules against their oracle for SECONDS (default 60) with a
# clang build of fuzz_engine, on a scratch copy of the seed corpus so the committed one stays
# as it is. Fails on any finding (kept in the build folder) and prints the executions made.
# QUORVALE_FUZZ_BUILD: build folder (default build/fuzz); QUORVALE_FUZZ_JOBS: processes
# fuzzing side by side (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [SECONDS]   (a whole number of seconds, default 60)" >&2
    exit 2
fi
build=${QUORVALE_FUZZ_BUILD:-build/fuzz}
jobs=${QUORVALE_FUZZ_JOBS:-$(nproc)}
# Most operations take one byte: 64 bytes play a few games, a loss or a win with lines past
# the fifteenth included. Longer inputs only make each run slower.
max_len=64

cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target fuzz_engine >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp tests/fuzz/corpus/* "$scratch/"
findings="$(cd "$build" && pwd)/findings"
mkdir -p "$findings"
log="$build/fuzz.log"

# Every run checks the whole board and history after every step, so a run costs far more
# than the rules it plays: several processes share the work, and allocation stacks are not
# recorded (rerun a finding with plain ASAN_OPTIONS to see them).
status=0
ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0} \
    "$build/tests/fuzz/fuzz_engine" "$scratch" -fork="$jobs" -max_total_time="$seconds" \
    -max_len="$max_len" -artifact_prefix="$findings/" >"$log" 2>&1 || status=$?

runs=$(sed -n 's/^#\([0-9]*\): cov:.*/\1/p' "$log" | tail -n 1)
if [ "$status" -ne 0 ] || [ -z "$runs" ]; then
    grep -E "check failed|ERROR|SUMMARY|runtime error" "$log" | head -n 20 >&2 || tail -n 40 "$log" >&2
    echo "fuzz: FINDING after ${runs:-?} executions; inputs in $findings, log in $log" >&2
    echo "fuzz: replay one with $build/tests/fuzz/fuzz_engine FILE" >&2
    exit 1
fi
echo "fuzz: ${runs} executions in ${seconds} s, ${jobs} fuzzing processes" \
    "($((runs * 60 / seconds)) per minute), no finding"
