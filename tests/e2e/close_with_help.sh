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
openbox --sm-disable >"$folder/openbox.log" 2>&1 &
openbox=$!
trap 'kill "$openbox" 2>/dev/null || true; rm -rf "$folder"' EXIT
wait_window_manager || true

status=0
fail() { echo "FAIL: $*"; status=1; }

# Clicks the middle of the window's child at X Y (client coordinates).
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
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
    LC_ALL=$locale LANG=$locale "$binary" 2>"$folder/stderr" &
    pid=$!
    window=$(find_window Brivane) || { fail "the window did not appear"; kill "$pid"; continue; }
    wait_active "$window" || xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    # The help button at (386, 305) and the Close button at (175, 305), in
    # the window's layout.
    if [ "$open" = button ]; then click_at "$window" 386 305; else xdotool key "$open"; fi
    find_window "$help_name" >/dev/null || fail "$open opened no help window"
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    wait_active "$window" || fail "the window did not get the focus back"
    if [ "$close" = click ]; then click_at "$window" 175 305; else xdotool key "$close"; fi
    if wait_exit "$pid"; then
        wait "$pid" || fail "the program exited with an error"
    else
        fail "$close left the program running"
        kill "$pid"
        wait "$pid" || true
    fi
    wait_hidden "$help_name" || fail "the help window stayed"
done
[ -e keep.txt ] && [ -e unit.~pa ] || fail "a file was touched"
exit $status
