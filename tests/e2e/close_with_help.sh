#!/usr/bin/env bash
# Closing the window ends the program whatever is open: under Xvfb with
# openbox, the help window opened by its access key or by the help button,
# then the window closed by its Close button (access key or click) or by the
# window manager (Alt+F4). The process must end, successfully, within a few
# seconds, and the help window go with it.
set -euo pipefail
binary=${1:?usage: close_with_help.sh BRIVANE_BINARY}
# shellcheck source=x_windows.sh
. "$(dirname "$0")/x_windows.sh"

if [ -z "${INSIDE_XVFB:-}" ]; then
    export INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

folder=$(mktemp -d)
cd "$folder"
touch keep.txt unit.~pa
openbox=
trap 'kill "$openbox" 2>/dev/null || true; rm -rf "$folder"' EXIT
start_window_manager "$folder/openbox.log" || { echo "FAIL: no window manager"; exit 1; }

status=0
fail() { echo "FAIL: $*"; status=1; }

# What the screen and the program looked like when a case failed.
report() {
    echo "-- openbox: $(window_manager_running && echo running || echo 'not running')," \
        "active window: $(xdotool getactivewindow 2>/dev/null || echo none)"
    echo "-- openbox's log:"
    cat "$folder/openbox.log"
    echo "-- the program's errors:"
    cat "$folder/stderr"
}

# Clicks the middle of the window's child at X Y (client coordinates).
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Gives the window $1 the focus through the window manager.
activate() {
    timeout 10 xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    wait_active "$1"
}

# One case: starts the program in LOCALE, opens the help window named
# HELP_NAME by OPEN, gives the window the focus back and closes it by CLOSE.
# A step that fails ends the case; the caller ends the program ($pid).
close_with_help() {
    local locale=$1 help_name=$2 open=$3 close=$4 window
    LC_ALL=$locale LANG=$locale "$binary" 2>"$folder/stderr" &
    pid=$!
    window=$(find_window Brivane) || { fail "the window did not appear"; return; }
    wait_active "$window" || activate "$window" || { fail "the window has no focus"; return; }
    # The help button at (386, 305) and the Close button at (175, 305), in
    # the window's layout.
    if [ "$open" = button ]; then click_at "$window" 386 305; else xdotool key "$open"; fi
    find_window "$help_name" >/dev/null || { fail "$open opened no help window"; return; }
    activate "$window" || { fail "the window did not get the focus back"; return; }
    if [ "$close" = click ]; then click_at "$window" 175 305; else xdotool key "$close"; fi
    if wait_exit "$pid"; then
        wait "$pid" || fail "the program exited with an error"
    else
        fail "$close left the program running"
    fi
    wait_hidden "$help_name" || fail "the help window stayed"
}

# locale, help window's name, how help opens, how the window closes
cases=(
    "fr_FR.UTF-8|Aide de Brivane|alt+a|alt+f"
    "fr_FR.UTF-8|Aide de Brivane|alt+a|alt+F4"
    "fr_FR.UTF-8|Aide de Brivane|button|click"
    "en_US.UTF-8|Brivane Help|alt+h|alt+o"
    "en_US.UTF-8|Brivane Help|button|alt+F4"
)
for case in "${cases[@]}"; do
    IFS='|' read -r locale help_name open close <<<"$case"
    echo "== $locale: help by $open, closed by $close"
    before=$status
    # A case that fails because openbox went away runs once more under a new
    # one; the log tells why it went.
    for attempt in 1 2; do
        if ! window_manager_running; then
            echo "openbox had ended; its log:"
            cat "$folder/openbox.log"
            start_window_manager "$folder/openbox.log" || { fail "no window manager"; break; }
        fi
        status=$before
        close_with_help "$locale" "$help_name" "$open" "$close"
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        [ "$status" = "$before" ] && break
        report
        window_manager_running && break
        [ "$attempt" = 1 ] && echo "-- the case again, under a new openbox"
    done
done
[ -e keep.txt ] && [ -e unit.~pa ] || fail "a file was touched"
exit $status
