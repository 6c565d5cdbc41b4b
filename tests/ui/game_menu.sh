# game_menu.sh: sourced by the X tests that find the game's windows, open its menus by key and
# wait for it to end. Needs $pid (the game's process), $main (its main window, for the menus),
# $patience (seconds for anything to show) and fail (reports and ends the test).

# The first visible window of the game's whose title is $1 (xdotool's match ignores case, so
# the main window "QUORVALE" and the box "Quorvale" both match ^quorvale$: $2 is one to leave).
window() {
    end=$(($(date +%s) + patience))
    while [ "$(date +%s)" -lt $end ]; do
        for w in $(xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null); do
            [ "$w" != "${2:-}" ] && echo "$w" && return 0
        done
        sleep 0.1
    done
}

# Whether one of the game's menus is on the screen: a window of its that no window manager
# would manage, as a popup menu's is (the type Qt gives a menu window is lost once it is made
# anew).
menu_up() {
    for w in $(xdotool search --all --onlyvisible --pid "$pid" --name '' 2>/dev/null); do
        xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}

# Opens the Aide menu with Alt+A, and fails if it is not up within $patience seconds. A key
# that comes while the game is still leaving a modal run is lost, so Alt+A is pressed again
# while no menu is up.
open_aide() {
    end=$(($(date +%s) + patience))
    while [ "$(date +%s)" -lt $end ]; do
        xdotool windowfocus --sync "$main" && xdotool key alt+a
        asked=$(date +%s)
        while [ "$(date +%s)" -lt $((asked + 5)) ]; do
            menu_up && return 0
            sleep 0.1
        done
    done
    return 1
}

# Fails the test unless the game ends within $patience seconds with status 0; $1 says what
# was to end it.
expect_clean_end() {
    end=$(($(date +%s) + patience))
    while kill -0 "$pid" 2>/dev/null && [ "$(date +%s)" -lt $end ]; do
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the game still runs $patience s after $1"
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "the game ended with status $status"
}
