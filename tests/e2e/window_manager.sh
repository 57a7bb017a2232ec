#!/usr/bin/env bash
# Starts the real program under Xvfb with openbox managing the windows, as on
# a desktop, in French, on two screens: one with room beside the window for
# the help, one without. Without a click the window must stand centred and
# have the focus, so that its access keys work at once. Each box (the
# confirmation, the mask prompt, the error box) must bear exactly its caption
# on the X window, ask for a close button and neither minimise nor maximise,
# stand modal and transient for the window, centred on the screen. The help
# window must open beside the window where there is room, else over its
# middle, keep the place the user gives it when closed by Escape or by its
# frame and opened again, and take input while a box waits for its answer.
set -euo pipefail
binary=${1:?usage: window_manager.sh BRIVANE_BINARY}
# shellcheck source=x_windows.sh
. "$(dirname "$0")/x_windows.sh"

if [ -z "${INSIDE_XVFB:-}" ]; then
    status=0
    # screen, where the help window opens
    for case in "1920x1080 beside" "1280x1024 over"; do
        read -r screen help_place <<<"$case"
        echo "== screen $screen: help $help_place the window"
        INSIDE_XVFB=1 SCREEN=$screen HELP_PLACE=$help_place \
            xvfb-run -a -s "-screen 0 ${screen}x24" "$0" "$@" || status=1
    done
    exit $status
fi

screen_width=${SCREEN%x*}
screen_height=${SCREEN#*x}
folder=$(mktemp -d)
cd "$folder"
touch keep.txt unit.~pa
mkdir folder.~pb # matches the mask, and a folder is never deleted: the error box

openbox=
trap 'kill "$openbox" 2>/dev/null || true; rm -rf "$folder"' EXIT
start_window_manager "$folder/openbox.log" || { echo "FAIL: no window manager"; exit 1; }

LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 "$binary" 2>"$folder/stderr" &
pid=$!
trap 'kill "$pid" "$openbox" 2>/dev/null || true; rm -rf "$folder"' EXIT

status=0
fail() { echo "FAIL: $*"; status=1; }

# Client geometry: X Y WIDTH HEIGHT; frame extents: LEFT RIGHT TOP BOTTOM.
geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; echo "$X $Y $WIDTH $HEIGHT"; }
extents() {
    local value
    value=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
    echo "${value:-0 0 0 0}"
}
# The frame: LEFT TOP WIDTH HEIGHT.
frame() {
    local x y w h l r t b
    read -r x y w h < <(geometry "$1")
    read -r l r t b < <(extents "$1")
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# The frame once the window manager has done with it: two readings alike.
settled_frame() {
    local before now
    before=$(frame "$1")
    for _ in $(seq 1 50); do
        sleep 0.2
        now=$(frame "$1")
        [ "$now" = "$before" ] && break
        before=$now
    done
    echo "$before"
}

window=$(find_window Brivane) || { fail "the window did not appear"; cat "$folder/stderr"; exit 1; }
read -r x y w h < <(geometry "$window")
echo "window at $x,$y size ${w}x$h"
[ "$w $h" = "456 346" ] || fail "window size ${w}x$h, not 456x346"
[ "$x $y" = "$(((screen_width - 456) / 2)) $(((screen_height - 346) / 2))" ] \
    || fail "window at $x,$y, not centred"
wait_active "$window" || fail "the window did not get the focus by itself"

# A box: its caption on the X window, its frame's buttons, its modality, its place.
check_box() {
    local caption=$1 box=$2 value
    value=$(xprop -id "$box" WM_NAME | sed -n 's/^WM_NAME([A-Z_]*) = //p')
    [ "$value" = "\"$caption\"" ] || fail "$caption: WM_NAME is $value"
    value=$(xprop -id "$box" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME([A-Z0-9_]*) = //p')
    [ "$value" = "\"$caption\"" ] || fail "$caption: _NET_WM_NAME is $value"
    xprop -id "$box" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$window")\$" \
        || fail "$caption: not transient for the window"
    xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "$caption: not modal"
    # The Motif hints the box asks for: flags (skipped), functions, decorations.
    local functions decorations
    read -r _ functions decorations < <(xprop -id "$box" _MOTIF_WM_HINTS \
        | sed -n 's/.*= //p' | tr -d , | awk '{print $1, $2, $3}')
    ((functions & 0x20)) || fail "$caption: no close function asked for"
    ((functions & 0x18)) && fail "$caption: minimise or maximise asked for ($functions)"
    ((decorations & 0x60)) && fail "$caption: minimise or maximise button asked for ($decorations)"
    # What the window manager allows: closing, neither maximising nor resizing.
    value=$(xprop -id "$box" _NET_WM_ALLOWED_ACTIONS)
    grep -q _NET_WM_ACTION_CLOSE <<<"$value" || fail "$caption: cannot be closed"
    grep -qE '_NET_WM_ACTION_(MAXIMIZE|RESIZE)' <<<"$value" \
        && fail "$caption: can be maximised or resized: $value"
    # Centred, frame included, within the frame's own extent.
    local fx fy fw fh l r t b
    read -r fx fy fw fh < <(settled_frame "$box")
    read -r l r t b < <(extents "$box")
    local dx=$((2 * fx + fw - screen_width)) dy=$((2 * fy + fh - screen_height))
    ((${dx#-} <= 2 * (l + r) && ${dy#-} <= 2 * (t + b))) \
        || fail "$caption: frame at $fx,$fy size ${fw}x$fh is not centred"
    echo "$caption: checked at $fx,$fy size ${fw}x$fh"
}

# The confirmation, by the access key at once; Escape answers No.
xdotool key alt+n
if box=$(find_window Confirmation); then
    check_box Confirmation "$box"
    xdotool key Escape
    wait_hidden Confirmation || fail "Escape did not close the confirmation"
else
    fail "Alt+N opened no confirmation"
fi
[ -e unit.~pa ] || fail "No deleted a file"

# The mask prompt: the last entry of the file type, two tabs away.
wait_active "$window" || fail "the window did not get the focus back"
xdotool key Tab Tab End
if box=$(find_window 'Boite de Saisie de Recherche'); then
    check_box 'Boite de Saisie de Recherche' "$box"
    xdotool key Escape
    wait_hidden 'Boite de Saisie de Recherche' || fail "Escape did not close the prompt"
else
    fail "the last file type opened no prompt"
fi

# The error box: leaving the selector brings "*.~??" back, which meets the folder.
wait_active "$window" || fail "the window did not get the focus back"
xdotool key Tab alt+n
if box=$(find_window Confirmation); then
    xdotool key Return
    if error=$(find_window Brivane "$window"); then
        check_box Brivane "$error"
        xdotool key Return
        wait_hidden "Brivane" || true
    else
        fail "deleting a folder showed no error box"
    fi
else
    fail "Alt+N opened no confirmation"
fi
if [ ! -e keep.txt ] || [ ! -d folder.~pb ]; then
    fail "a file outside the mask, or the folder, was deleted"
fi

# Help: beside the window, or over its middle.
wait_active "$window" || fail "the window did not get the focus back"
xdotool key alt+a
help=$(find_window 'Aide de Brivane') || { fail "Alt+A opened no help"; exit 1; }
read -r hx hy hw hh < <(settled_frame "$help")
echo "help window at $hx,$hy size ${hw}x$hh"
((hx >= 0 && hy >= 0 && hx + hw <= screen_width && hy + hh <= screen_height)) \
    || fail "the help window is not within the screen"
case $HELP_PLACE in
beside)
    ((hx >= x + 456 || hx + hw <= x)) || fail "the help window covers the window"
    [ "$hy" = "$y" ] || fail "the help window's top is at $hy, not the window's $y"
    ;;
over)
    dx=$((2 * hx + hw - 2 * x - 456)) dy=$((2 * hy + hh - 2 * y - 346))
    ((${dx#-} <= 8 && ${dy#-} <= 40)) || fail "the help window is not over the window's middle"
    ;;
esac

# The user's place holds, after Escape and after closing by the frame (Alt+F4).
xdotool windowmove "$help" 40 50
placed=$(settled_frame "$help")
for close in Escape alt+F4; do
    xdotool windowactivate --sync "$help" >/dev/null 2>&1 || true
    xdotool key "$close"
    wait_hidden 'Aide de Brivane' || fail "$close did not close the help window"
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    wait_active "$window" || fail "the window did not get the focus back"
    xdotool key alt+a
    help=$(find_window 'Aide de Brivane') || { fail "Alt+A did not open help again"; break; }
    now=$(settled_frame "$help")
    [ "$now" = "$placed" ] || fail "after $close the help window is at $now, not $placed"
done

# The help takes input while the confirmation waits; the box is still there.
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
wait_active "$window" || fail "the window did not get the focus back"
xdotool key alt+n
if box=$(find_window Confirmation); then
    xdotool windowactivate --sync "$help" >/dev/null 2>&1 || true
    xdotool key Escape
    wait_hidden 'Aide de Brivane' || fail "the help window took no key while a box was open"
    xdotool search --onlyvisible --name '^Confirmation$' >/dev/null || fail "the box went away"
    xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
    xdotool key Escape
    wait_hidden Confirmation || fail "Escape did not close the confirmation"
else
    fail "Alt+N opened no confirmation"
fi

# Alt+F closes the program.
wait_active "$window" || fail "the window did not get the focus back"
xdotool key alt+f
if wait_exit "$pid"; then
    wait "$pid" || fail "the program exited with an error"
else
    fail "Alt+F did not close the window"
fi
exit $status
