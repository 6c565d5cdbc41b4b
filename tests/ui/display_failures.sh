#!/bin/sh
# display_failures.sh GAME: wherever no display can be opened, the game says so in one line
# and ends with status 1, leaving no core file: no display set at all, a DISPLAY naming no X
# server (a stale one after an ssh -X session), a WAYLAND_DISPLAY naming no socket, and a
# QT_QPA_PLATFORM naming no platform.
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# try NAME EXPECTED-START ENV-SETTINGS...: runs the game in an empty folder, cores allowed.
try() {
    name=$1
    expected=$2
    shift 2
    rm -rf "$work/run" && mkdir "$work/run"
    out=$(cd "$work/run" && ulimit -c unlimited &&
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/run" "$@" \
            timeout 10 "$game" 2>&1)
    status=$?
    fault=""
    [ "$status" -eq 1 ] || fault="exit status $status, not 1"
    [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fault="$fault; not one line"
    case $out in "$expected"*) ;; *) fault="$fault; not \"$expected...\"" ;; esac
    [ -z "$(ls "$work/run" | grep -i core)" ] || fault="$fault; a core file was left"
    if [ -n "$fault" ]; then
        echo "FAIL $name: $fault: $out"
        failures=$((failures + 1))
    else
        echo "ok   $name: $out"
    fi
}

try "no display at all" \
    "quorvale: cannot open the graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set)"
try "DISPLAY naming no X server" "quorvale: cannot open the graphical display (DISPLAY=:4917)" \
    DISPLAY=:4917
try "WAYLAND_DISPLAY naming no socket" \
    "quorvale: cannot open the graphical display (WAYLAND_DISPLAY=quorvale-no-such-socket)" \
    WAYLAND_DISPLAY=quorvale-no-such-socket
try "QT_QPA_PLATFORM naming no platform" \
    "quorvale: cannot open the graphical display (QT_QPA_PLATFORM=quorvale-no-such-platform)" \
    QT_QPA_PLATFORM=quorvale-no-such-platform
[ "$failures" -eq 0 ]
