#!/bin/sh
# window_destroyed_elsewhere.sh WM GAME: on an X display, with no window manager or under
# openbox (WM none or openbox), another program destroying one of the game's windows closes it
# as its close box would. A destroyed rules dialog, about dialog or box at the end of a game
# ends its modal run, however often, and the game answers its Aide menu again; a destroyed
# dialog opens again in a new window; a destroyed main window ends the game, with status 0.
# Each step waits for what the game shows, however long a busy machine takes.
wm=$1
game=$2
patience=120 # seconds, for any one thing the game is to show
log=$(mktemp)
trap 'rm -f "$log"; kill -CONT "$pid" 2>/dev/null; kill "$pid" $wm_pid 2>/dev/null' EXIT
fail() {
    echo "FAIL ($wm): $*"
    cat "$log"
    exit 1
}
. "$(dirname "$0")/window_manager.sh"
case $wm in
none | openbox) start_window_manager "$wm" ;;
*) echo "usage: window_destroyed_elsewhere.sh none|openbox GAME" >&2; exit 2 ;;
esac
. "$(dirname "$0")/game_menu.sh"

# Destroys window $1 of the game's in the way $2 says. "now": as soon as it is on the screen,
# while the game runs. The other two hold the game (stop it) from the moment the window has the
# keyboard until it is destroyed and the main window has the keyboard, as a machine too busy to
# give the game a turn in between would; the game then reads both at once. "destroy-then-focus"
# destroys it first, as a window manager that focuses the main window as a dialog goes does
# (openbox does so even while the game runs); "focus-then-destroy" focuses the main window first.
destroy() {
    if [ "$2" = now ]; then
        xdotool windowclose "$1"
    else
        end=$(($(date +%s) + patience))
        while [ "$(xdotool getwindowfocus 2>/dev/null)" != "$1" ]; do
            [ "$(date +%s)" -lt $end ] || fail "window $1 never got the keyboard"
            sleep 0.1
        done
        kill -STOP "$pid"
        if [ "$2" = destroy-then-focus ]; then
            xdotool windowclose "$1"
            timeout $patience xdotool windowfocus --sync "$main"
        else
            timeout $patience xdotool windowfocus --sync "$main"
            xdotool windowclose "$1"
        fi
        kill -CONT "$pid"
    fi
    kill -0 "$pid" 2>/dev/null || fail "destroying window $1 ended the game"
}

"$game" >>"$log" 2>&1 &
pid=$!
main=$(window '^QUORVALE$')
[ -n "$main" ] || fail "the main window did not appear"

# Each dialog opens from the Aide menu, which only opens once the game has taken the last
# destruction in and left the modal run; the rules dialog comes back each time in a new window.
destroyed=
last="it started"
round_number=0
for round in 'c:^Comment Jouer \?$:the rules dialog:now' \
    'c:^Comment Jouer \?$:the rules dialog:now' \
    'c:^Comment Jouer \?$:the rules dialog:destroy-then-focus' \
    'c:^Comment Jouer \?$:the rules dialog:focus-then-destroy' \
    'a:^A propos\.\.$:the about dialog:destroy-then-focus' \
    'a:^A propos\.\.$:the about dialog:focus-then-destroy'; do
    round_number=$((round_number + 1))
    key=${round%%:*}
    rest=${round#*:}
    title=${rest%%:*}
    rest=${rest#*:}
    name=${rest%%:*}
    how=${rest#*:}
    open_aide || fail "the game stayed blocked after $last"
    xdotool key "$key"
    shown=$(window "$title")
    [ -n "$shown" ] || fail "$name did not open"
    case " $destroyed " in *" $shown "*) fail "$name came back in a destroyed window" ;; esac
    destroy "$shown" "$how"
    destroyed="$destroyed $shown"
    last="$name was destroyed ($how, round $round_number)"
done

# Fifteen tries from A1 (down the first column, then along the last row) end the game with a
# box, whether it is lost or won on the way.
xdotool windowfocus --sync "$main" key --delay 150 Down Down Down Down Down Down Down Down Down \
    Right Right Right Right Right Right
box=$(window '^Quorvale$' "$main")
[ -n "$box" ] || fail "no box came at the end of the game"
destroy "$box" destroy-then-focus
# The game is back at play once its menu opens; the menu is closed before the main window goes.
open_aide || fail "the game stayed blocked after its box was destroyed"
xdotool key Escape Escape

xdotool windowclose "$main"
expect_clean_end "its main window was destroyed"
echo "ok ($wm): the destroyed dialogs and box ended their modal runs, the main window the game"
