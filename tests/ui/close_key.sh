#!/bin/sh
# close_key.sh WM GAME: on an X display, Alt+F4 closes each of the game's windows once, as its
# close box would, under window manager WM (none, evilwm, ratpoison or openbox). With none, and
# under evilwm and ratpoison, which bind nothing to the key, the game gets it; openbox takes it
# and closes the window itself. Either way the about dialog, the rules dialog and the box at the
# end of a game close and the game goes on; then the main window closes and the game ends with
# status 0. Each step waits for what the game shows, however long a busy machine takes.
wm=$1
game=$2
patience=120 # seconds, for any one thing the game is to show
gone_after=20 # seconds a closed window may take to go
log=$(mktemp)
trap 'rm -f "$log"; kill "$pid" $wm_pid 2>/dev/null' EXIT
fail() {
    echo "FAIL ($wm): $*"
    cat "$log"
    exit 1
}

. "$(dirname "$0")/window_manager.sh"
start_window_manager "$wm" || {
    echo "usage: close_key.sh none|evilwm|ratpoison|openbox GAME" >&2
    exit 2
}

visible() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# Presses Alt+F4 on window $1 and waits until the window is no longer on the screen.
close_with_key() {
    xdotool windowfocus --sync "$1" key alt+F4
    end=$(($(date +%s) + gone_after))
    while visible "$1"; do
        [ "$(date +%s)" -lt $end ] || return 1
        sleep 0.1
    done
}
. "$(dirname "$0")/game_menu.sh"
# Opens the Aide menu and picks its item with key $1.
aide_item() { open_aide && xdotool key "$1"; }

"$game" >>"$log" 2>&1 &
pid=$!
main=$(window '^QUORVALE$')
[ -n "$main" ] || fail "the main window did not appear"

for dialog in 'a:^A propos\.\.$:the about dialog' 'c:^Comment Jouer \?$:the rules dialog'; do
    key=${dialog%%:*}
    rest=${dialog#*:}
    title=${rest%%:*}
    name=${rest#*:}
    aide_item "$key" || fail "the Aide menu did not open for $name"
    shown=$(window "$title")
    [ -n "$shown" ] || fail "$name did not open"
    close_with_key "$shown" || fail "Alt+F4 left $name on the screen"
    kill -0 "$pid" 2>/dev/null || fail "Alt+F4 on $name ended the game"
    visible "$main" || fail "Alt+F4 on $name closed the main window too"
done

# Fifteen tries from A1 (down the first column, then along the last row) end the game with a
# box, whether it is lost or won on the way.
xdotool windowfocus --sync "$main" key --delay 150 Down Down Down Down Down Down Down Down Down \
    Right Right Right Right Right Right
box=$(window '^Quorvale$' "$main")
[ -n "$box" ] || fail "no box came at the end of the game"
close_with_key "$box" || fail "Alt+F4 left the box on the screen"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "Alt+F4 on the box ended the game"
visible "$main" || fail "Alt+F4 on the box closed the main window too"

[ -z "$wm_pid" ] || kill -0 "$wm_pid" 2>/dev/null || fail "$wm ended during the test"
xdotool windowfocus --sync "$main" key alt+F4
expect_clean_end "Alt+F4 on its main window"
echo "ok ($wm): Alt+F4 closed both dialogs and the box once each, then ended the game"
