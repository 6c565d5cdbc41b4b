#!/usr/bin/env bash
# wine_desktop.sh PREFIX COMMAND [ARGUMENTS...]: runs COMMAND on a virtual X display of its own
# with a window manager (openbox), in a Wine session of its own in PREFIX, and ends with its
# status. QUORVALE_XVFB_DISPLAY (e.g. :32) names the display to use; by default the first free.
#
# A Wine session keeps the display its first program found, and the offscreen tests begin one
# with none: a test run this way must run alone (ctest's RUN_SERIAL), so that it may end the
# prefix's session before and after.
set -uo pipefail

export WINEPREFIX
WINEPREFIX=$(cd "${1:?usage: wine_desktop.sh PREFIX COMMAND [ARGUMENTS...]}" && pwd)
shift
wineserver=/usr/lib/wine/wineserver64
end_session() {
    "$wineserver" --kill 2>/dev/null
    timeout 30 "$wineserver" --wait
}
end_session

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    end_session
    rm -rf "$scratch"
}
trap cleanup EXIT

if [ -n "${QUORVALE_XVFB_DISPLAY:-}" ]; then
    Xvfb "$QUORVALE_XVFB_DISPLAY" -screen 0 1024x768x24 -nolisten tcp 2>"$scratch/xvfb.log" &
    pids+=($!)
    export DISPLAY=$QUORVALE_XVFB_DISPLAY
else
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" \
        2>"$scratch/xvfb.log" &
    pids+=($!)
    for _ in $(seq 50); do
        [ -s "$scratch/display" ] && break
        sleep 0.2
    done
    export DISPLAY=:$(cat "$scratch/display" 2>/dev/null)
fi
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.2
done
xdpyinfo >/dev/null 2>&1 || {
    echo "wine_desktop: the virtual display did not come up: $(cat "$scratch/xvfb.log")"
    exit 1
}
openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
pids+=($!)
sleep 0.5

"$@"
