#!/usr/bin/env bash
# gui_smoke.sh PREFIX quorvale.exe OUTDIR: plays the Windows game under Wine on the desktop
# wine_desktop.sh gives it, through the mouse and keyboard as a player would: the window comes
# up, keeps its size, a click makes a turn, the 15th try brings the message box, both dialogs
# open with their texts inside them, Game > Exit ends the program with status 0, and nothing
# reaches the console on the way. Pictures land in OUTDIR.
set -uo pipefail

prefix=$(cd "${1:?usage: gui_smoke.sh PREFIX quorvale.exe OUTDIR}" && pwd)
exe=${2:?}
out=${3:?}
mkdir -p "$out"
rm -f "$out"/*.png

failures=0
pass() { echo "ok: $*"; }
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local seconds=$1
    shift
    local end=$((SECONDS + seconds))
    until "$@"; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.2
    done
}

export WINEPREFIX=$prefix WINEDEBUG=-all
[ -n "${DISPLAY:-}" ] || {
    echo "gui_smoke: run it on a desktop: wine_desktop.sh PREFIX gui_smoke.sh ..." >&2
    exit 2
}

# Whether the X window $1 is on the screen (a hidden or destroyed one is not).
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
gone() { ! viewable "$1"; }

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    rm -rf "$scratch"
}
trap cleanup EXIT

# The program alone in a folder of its own: it must need nothing beside it.
mkdir "$scratch/game"
cp "$exe" "$scratch/game/quorvale.exe"
cd "$scratch/game" || exit 1
started=$SECONDS
# Its exit status lands in a file once it ends. Qt's messages go where a console started
# from would show them (without a console Qt hands them to the debugger): into game.log.
(
    WINEQT_FORCE_STDERR_LOGGING=1 /usr/lib/wine/wine64 quorvale.exe >"$scratch/game.log" 2>&1 &
    echo $! >"$scratch/game.pid"
    wait $!
    { echo $? >"$scratch/status"; } 2>/dev/null
) &
wait_for 10 test -s "$scratch/game.pid"
game=$(cat "$scratch/game.pid")
pids+=("$game")

main=""
find_main() { main=$(xdotool search --onlyvisible --name '^QUORVALE$' 2>/dev/null | head -n 1); [ -n "$main" ]; }
if ! wait_for 60 find_main; then
    echo "FAIL: no window QUORVALE within 60 s"
    cat "$scratch/game.log"
    exit 1
fi
pass "window QUORVALE after $((SECONDS - started)) s"
sleep 1
snap() { import -window "$main" "$out/$1.png" 2>/dev/null; }
snap start

# Its size, as the window manager has it, and what it may do with it.
geometry() { xdotool getwindowgeometry "$main" | sed -n 's/^ *Geometry: //p'; }
designed=$(geometry)
hints=$(xprop -id "$main" WM_NORMAL_HINTS _MOTIF_WM_HINTS)
# The client area is 649 x 534 below the menu bar, whose height is the menu font's.
width=${designed%x*} height=${designed#*x}
if [ "$width" = 649 ] && [ "$height" -ge $((534 + 17)) ] && [ "$height" -le $((534 + 26)) ]; then
    pass "client area 649 x 534 below a menu bar of $((height - 534)) px"
else
    fail "client area $designed, designed 649 x 534 below the menu bar"
fi
grep -q "program specified minimum size: $width by $height" <<<"$hints" &&
    grep -q "program specified maximum size: $width by $height" <<<"$hints" &&
    pass "the window manager is told the size is fixed" ||
    fail "no fixed size hints: $hints"
# _MOTIF_WM_HINTS: flags, functions (16 maximise, 2 resize), decorations (64 maximise box).
read -r functions decorations < <(sed -n 's/^_MOTIF_WM_HINTS.* = [^,]*, \([^,]*\), \([^,]*\),.*/\1 \2/p' <<<"$hints")
if [ -n "$functions" ] && [ $((functions & 16)) -ne 0 ] && [ $((decorations & 64)) -ne 0 ]; then
    pass "a maximise box"
else
    fail "no maximise box (functions ${functions:-?}, decorations ${decorations:-?})"
fi

xdotool windowsize "$main" 800 700
sleep 1.5
[ "$(geometry)" = "$designed" ] && pass "a resize request leaves the size" ||
    fail "a resize request made it $(geometry)"
# Maximising: a double-click on the title bar, then Maximise from the window's system menu.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 200)) $((Y - 8)) click --repeat 2 --delay 100 1
sleep 1.5
[ "$(geometry)" = "$designed" ] && pass "maximising from the title bar leaves the size" ||
    fail "maximising from the title bar made it $(geometry)"
snap after-resizes

# A turn: a click on the board's cell C3 (30 x 35 cells, row and column 0 are headers, the
# board starts 5 px below the menu bar). The board's cell and the history's first line change.
menu=$((height - 534))
cell_x=$((2 + 3 * 32 + 15)) cell_y=$((menu + 5 + 2 + 3 * 37 + 17))
region() { import -window "$main" -crop "$1" +repage "$scratch/$2.png" 2>/dev/null; }
region 30x35+$((cell_x - 15))+$((cell_y - 17)) cell-before
region 268x30+376+$((menu + 5 + 33)) line-before
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool mousemove --window "$main" $cell_x $cell_y click 1
differs() { [ "$(compare -metric AE "$scratch/$1-before.png" "$scratch/$1-after.png" null: 2>&1)" != 0 ]; }
# Both change once the turn is drawn, however long a busy machine takes to draw it.
turn_drawn() {
    region 30x35+$((cell_x - 15))+$((cell_y - 17)) cell-after
    region 268x30+376+$((menu + 5 + 33)) line-after
    differs cell && differs line
}
wait_for 60 turn_drawn
differs cell && differs line && pass "a click on the board makes a turn" ||
    fail "a click on the board changed $(differs cell && echo the cell || echo not the cell) and $(differs line && echo the history || echo not the history)"
snap after-first-turn

# Fourteen more tries on other cells: the box comes with the 15th (or with a win, after five).
others() { xdotool search --onlyvisible --name '^Quorvale$' 2>/dev/null | grep -vx "$main"; }
box=""
tries=1
for row in 1 2 4 5; do
    for col in 1 2 4 5; do
        [ $tries -lt 15 ] || break
        [ "$row$col" = 33 ] && continue
        box=$(others | head -n 1)
        [ -z "$box" ] || break
        xdotool mousemove --window "$main" $((2 + col * 32 + 15)) $((menu + 5 + 2 + row * 37 + 17)) click 1
        tries=$((tries + 1))
        sleep 0.3
    done
done
box=""
box_up() { [ -n "$(others)" ]; }
wait_for 60 box_up && box=$(others | head -n 1)
if [ -n "$box" ]; then
    pass "the message box Quorvale after try $tries"
    import -window "$box" "$out/message-box.png" 2>/dev/null
    xdotool windowactivate --sync "$box" key Return
    wait_for 10 gone "$box" && pass "OK closes the box" ||
        fail "the box stays after OK"
    # Back to the main window, by a click on its counts (which do nothing).
    xdotool mousemove --window "$main" 100 $((menu + 440)) click 1
else
    fail "no message box after $tries tries"
fi

# Both dialogs from the Aide menu (Alt+A), each closed again. A menu takes its time to open
# under Wine the first time: the item's key is pressed once it is up, or tried again.
# Wine takes the activation in a moment after the window manager gives it.
activate_main() {
    xdotool windowactivate --sync "$main" 2>/dev/null
    sleep 0.5
}
menu_item() { # MENU-KEY ITEM-KEY WINDOW-PATTERN
    local attempt
    for attempt in 1 2 3; do
        activate_main
        xdotool key "$1"
        # Under Wine no window on the screen tells when the menu takes keys (waiting for a
        # popup to be mapped lost the item's key in a fresh root): a wait that grows with each
        # attempt.
        sleep "$attempt"
        xdotool key "$2"
        timeout 10 xdotool search --sync --onlyvisible --name "$3" >/dev/null 2>&1 && return 0
        xdotool key Escape Escape
    done
    return 1
}
dialog() { # KEY TITLE-PATTERN PICTURE
    local key=$1 title=$2 picture=$3 window=""
    if menu_item alt+a "$key" "$title"; then
        window=$(xdotool search --onlyvisible --name "$title" | head -n 1)
        sleep 0.5
        import -window "$window" "$out/$picture.png" 2>/dev/null
        pass "Aide opens \"$title\""
        xdotool windowactivate --sync "$window" key alt+F4
        wait_for 10 gone "$window" &&
            pass "\"$title\" closes" || fail "\"$title\" stays open"
    else
        fail "Aide does not open \"$title\""
    fi
}
dialog c '^Comment Jouer' rules
# The rules' lines are centred in the dialog: the strips 3 px wide along its left and right
# edges, down to its Close button, hold nothing but the dialog's grey.
if [ -f "$out/rules.png" ]; then
    rules_width=$(identify -format %w "$out/rules.png")
    strips=$(for x in 0 $((rules_width - 3)); do
        convert "$out/rules.png" -crop 3x200+$x+0 +repage -format '%k ' info:
    done)
    [ "$strips" = "1 1 " ] && pass "the rules' lines stay inside their dialog" ||
        fail "the rules' text runs into the dialog's edges (colours in the edge strips: $strips)"
fi
dialog a '^A propos' about

# Game > Exit ends the program.
exited() { test -s "$scratch/status"; }
for attempt in 1 2 3; do
    activate_main
    xdotool key alt+g
    sleep "$attempt"
    xdotool key e
    wait_for 5 exited && break
    xdotool key Escape Escape
done
if wait_for 10 exited; then
    status=$(cat "$scratch/status")
    [ $status -eq 0 ] && pass "Game > Exit ends the program with status 0" ||
        fail "Game > Exit ends the program with status $status"
else
    fail "the program still runs after Game > Exit"
fi

# Nothing reached the console the whole game long (Qt's reports of what Wine lacks included).
if [ -s "$scratch/game.log" ]; then
    fail "the program wrote to its console: $(head -c 2000 "$scratch/game.log")"
else
    pass "the console stays quiet"
fi

[ $failures -eq 0 ] || {
    echo "gui_smoke: $failures checks failed; pictures in $out"
    exit 1
}
echo "gui_smoke: every check passed; pictures in $out"
