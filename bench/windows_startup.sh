#!/usr/bin/env bash
# windows_startup.sh [ROUNDS]: how long the Windows game takes under Wine from launch to its
# window on the screen, and how much memory it holds then, side by side with a plain Win32
# program opening one window (bench/windows/trivial_window.cpp, built with the game). Both are
# started as a player starts them, from a folder on drive C:, in turns within one run (ROUNDS
# rounds, 10 by default, the order swapped each round, after one round not counted), on a
# virtual display with a window manager (tests/windows/wine_desktop.sh). Prints each round, the
# medians and their ratio. After tools/windows.sh and `cmake --build --preset windows`.
# A measurement, not a test: it fails only when a program does not come up.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-10}
build=${QUORVALE_WINDOWS_BUILD:-build/windows}
game=$build/src/app/quorvale.exe
trivial=$build/bench/windows/trivial_window.exe
prefix=$build/wine
for file in "$game" "$trivial" "$prefix/.made"; do
    if [ ! -f "$file" ]; then
        echo "windows_startup: no $file: run tools/windows.sh and cmake --build --preset windows" >&2
        exit 1
    fi
done

# On a display of its own, in a Wine session of its own.
if [ -z "${QUORVALE_STARTUP_ON_DESKTOP:-}" ]; then
    export QUORVALE_STARTUP_ON_DESKTOP=1
    exec bash tests/windows/wine_desktop.sh "$prefix" bash "$0" "$rounds"
fi

export WINEPREFIX
WINEPREFIX=$(cd "$prefix" && pwd)
export WINEDEBUG=-all
folder=$WINEPREFIX/drive_c/quorvale-startup
rm -rf "$folder"
mkdir -p "$folder"
cp "$game" "$folder/quorvale.exe"
cp "$trivial" "$folder/trivial_window.exe"
cd "$folder"

# microseconds since the epoch
now() { local t=$EPOCHREALTIME; echo $((10#${t/./})); }

# start EXE TITLE: starts the program, waits for its window, and prints the milliseconds from
# launch to window and the resident set (kB) a second later; then ends the program.
start() {
    local exe=$1 title=$2 began pid window="" shown rss
    began=$(now)
    /usr/lib/wine/wine64 "$exe" >/dev/null 2>&1 &
    pid=$!
    # Polled every 2 ms: back to back, the searches kept the X server busy enough to slow the
    # program that talks to it most (the game ran some 5 % slower against the plain program).
    until window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null) &&
        [ -n "$window" ]; do
        sleep 0.002
        if [ $(($(now) - began)) -gt 60000000 ] || ! kill -0 "$pid" 2>/dev/null; then
            echo "windows_startup: $exe showed no window $title" >&2
            kill "$pid" 2>/dev/null
            return 1
        fi
    done
    shown=$(now)
    sleep 1
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((shown - began) / 1000)) $rss"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
mb() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb * 1024 / 1e6 }'; }

# Wine's session and the files' pages come in with the first round, which is not counted.
start trivial_window.exe TRIVIAL >/dev/null && start quorvale.exe QUORVALE >/dev/null

: >"$folder/rounds"
for round in $(seq "$rounds"); do
    if [ $((round % 2)) -eq 1 ]; then
        trivial=$(start trivial_window.exe TRIVIAL) && game=$(start quorvale.exe QUORVALE)
    else
        game=$(start quorvale.exe QUORVALE) && trivial=$(start trivial_window.exe TRIVIAL)
    fi
    read -r trivial_ms trivial_kb <<<"$trivial"
    read -r game_ms game_kb <<<"$game"
    ratio=$(awk -v g="$game_ms" -v t="$trivial_ms" 'BEGIN { printf "%.2f", g / t }')
    echo "$trivial_ms $trivial_kb $game_ms $game_kb $ratio" >>"$folder/rounds"
    echo "round $round: trivial $trivial_ms ms $(mb "$trivial_kb") MB," \
        "game $game_ms ms $(mb "$game_kb") MB, ratio $ratio"
done

column() { awk -v c="$1" '{ print $c }' "$folder/rounds" | median; }
trivial_ms=$(column 1) trivial_kb=$(column 2) game_ms=$(column 3) game_kb=$(column 4)
ratio=$(awk -v g="$game_ms" -v t="$trivial_ms" 'BEGIN { printf "%.2f", g / t }')
range=$(awk '{ print $5 }' "$folder/rounds" | sort -n | sed -n '1p;$p' | paste -sd-)
echo "median of $rounds rounds: launch to window $game_ms ms against $trivial_ms ms: ${ratio}x" \
    "(${range/-/ to } per round); resident $(mb "$game_kb") MB against $(mb "$trivial_kb") MB"
goal=$(awk -v r="$ratio" -v kb="$game_kb" 'BEGIN { print (r <= 1.5 && kb * 1024 <= 40e6) ? "met" : "not met" }')
echo "goal (at most 1.5x the plain program's time, at most 40 MB): $goal"
rm -rf "$folder"
