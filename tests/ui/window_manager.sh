# window_manager.sh: sourced by the X tests that run the game under a window manager. Needs
# $patience (seconds for anything to come up), $log (where the window manager's output goes)
# and fail().

# Starts window manager $1 (none, evilwm, ratpoison or openbox) on the display and returns once
# it is up, with its process in $wm_pid (empty for none). Exits with 77 (skipped) where it is
# not installed; returns 2 for a name it does not know.
start_window_manager() {
    wm_pid=
    case $1 in
    none) ;;
    evilwm | ratpoison | openbox)
        command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed"; exit 77; }
        # evilwm's default font is not among the virtual server's own; "fixed" is.
        set -- "$1"
        [ "$1" = evilwm ] && set -- evilwm -fn fixed
        "$@" >>"$log" 2>&1 &
        wm_pid=$!
        # openbox says it is up on the root window; the other two say nothing, and get a moment.
        end=$(($(date +%s) + patience))
        while [ "$1" = openbox ] &&
            ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 0x; do
            [ "$(date +%s)" -lt $end ] || fail "openbox did not come up"
            sleep 0.1
        done
        sleep 1
        kill -0 "$wm_pid" 2>/dev/null || fail "$1 did not start"
        ;;
    *) return 2 ;;
    esac
}
