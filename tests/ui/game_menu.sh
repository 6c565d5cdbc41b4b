# game_menu.sh: sourced by the X tests that open the game's menus by key. Needs $pid (the
# game's process), $main (its main window) and $patience (seconds for anything to show).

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
