#!/usr/bin/env bash
# screenshot.sh: retakes the README's screenshots. Starts the game under a virtual X server,
# plays a few turns with the keyboard, then opens the rules and the about dialogs from the
# Aide menu, taking a picture of each.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh play tests
for tool in xvfb-run import xdotool xwininfo; do
    command -v "$tool" >/dev/null || {
        echo "screenshot: needs $tool (Debian packages xvfb, imagemagick, xdotool, x11-utils)" >&2
        exit 1
    }
done
[ -n "${GAME:-}" ] || {
cmake --preset default >/dev/null
cmake --build --preset default --target quorvale >/dev/null
}

export SHOTS=docs/screenshots GAME=${GAME:-build/default/src/app/quorvale}
mkdir -p "$SHOTS"
xvfb-run -a -s "-screen 0 1024x768x24" bash -euo pipefail <<'SESSION'
"$GAME" 2>/dev/null &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT

# Grabs the top-level window named $1 into $SHOTS/$2.
grab() {
    local win
    win=$(xdotool search --all --sync --onlyvisible --pid "$game" --name "^$1\$" | head -n 1)
    sleep 1
    import -window "$win" "$SHOTS/$2"
    echo "$SHOTS/$2"
}

# Waits up to a minute for one of the game's menus to be on the screen: a window of its that no
# window manager would manage, as a popup menu's is. A key pressed before would go to the main
# window instead.
menu_shown() {
    local end=$((SECONDS + 60)) w
    while [ $SECONDS -lt $end ]; do
        for w in $(xdotool search --all --onlyvisible --pid "$game" --name '' 2>/dev/null); do
            xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
        done
        sleep 0.1
    done
    echo "screenshot: the Aide menu did not open" >&2
    return 1
}

main=$(xdotool search --all --sync --onlyvisible --pid "$game" --name '^QUORVALE$' | head -n 1)
xdotool windowfocus --sync "$main"
# Turns with the keyboard: the board has the focus and its current cell starts at A1.
xdotool key --delay 150 Down Down Right Right Right Down Down Down Right
grab QUORVALE main.png

xdotool key alt+a
menu_shown
xdotool key c
grab 'Comment Jouer \?' rules.png
xdotool key space # the Close button has the focus

xdotool windowfocus --sync "$main"
xdotool key alt+a
menu_shown
xdotool key a
grab 'A propos\.\.' about.png
SESSION
