#!/bin/sh
# window_destroyed_elsewhere.sh GAME: on an X display, another program destroying one of the
# game's windows closes it as its close box would. A destroyed rules dialog ends its modal
# run and opens again from the Aide menu; a destroyed main window ends the game, with status 0.
game=$1
log=$(mktemp)
trap 'rm -f "$log"; kill "$pid" 2>/dev/null' EXIT
fail() {
    echo "FAIL: $*"
    cat "$log"
    exit 1
}
window() { timeout 10 xdotool search --all --sync --onlyvisible --pid "$pid" --name "$1" | head -n 1; }
open_rules() {
    xdotool windowfocus --sync "$main" && xdotool key alt+a && sleep 0.3 && xdotool key c
}

"$game" >"$log" 2>&1 &
pid=$!
main=$(window '^QUORVALE$')
[ -n "$main" ] || fail "the main window did not appear"

open_rules
rules=$(window '^Comment Jouer \?$')
[ -n "$rules" ] || fail "the rules dialog did not open"
xdotool windowclose "$rules"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "destroying the dialog ended the game"
open_rules
again=$(window '^Comment Jouer \?$')
[ -n "$again" ] || fail "the rules dialog did not open again after its window was destroyed"
[ "$again" != "$rules" ] || fail "the dialog came back in its destroyed window"
xdotool windowclose "$again"
sleep 1

xdotool windowclose "$main"
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the game still runs 5 s after its main window was destroyed"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "ok: the destroyed dialog closed and opened again; the destroyed main window ended the game"
