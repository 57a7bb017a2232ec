#!/usr/bin/env bash
# Starts an installed Brivane through its link in <root>/bin under Xvfb, in
# French and in English, with a broken desktop: a D-Bus session that takes
# connections and never answers (SILENT_BUS, the program that plays it), no
# icon theme, a home and a runtime folder that do not exist. Each
# time the window must appear with the program's icon and the window class
# that the installed desktop entry names (so docks match the window with the
# entry), and the help key must open that language's help file, found beside
# the program's real path while the current folder is elsewhere; Escape and
# the close key close again.
set -euo pipefail
link=${1:?usage: starts_installed.sh <root>/bin/brivane}
silent_bus=${SILENT_BUS:?SILENT_BUS must name the silent_bus program}

if [ -z "${INSIDE_XVFB:-}" ]; then
    export INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

root=$(dirname "$(dirname "$link")")
entry=$(ls "$root"/share/applications/*.desktop)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")

folder=$(mktemp -d)
"$silent_bus" "$folder/bus" &
bus=$!
trap 'kill "$bus" 2>/dev/null || true; rm -rf "$folder"' EXIT
for _ in $(seq 1 100); do
    [ -S "$folder/bus" ] && break
    sleep 0.05
done
cd "$folder"

status=0
fail() { echo "FAIL: $*"; status=1; }

# language: locale, help key, the help file's title, the close key
for language in "fr_FR.UTF-8 alt+a Aide_de_Brivane alt+f" "en_US.UTF-8 alt+h Brivane_Help alt+o"; do
    read -r locale help_key title close_key <<<"$language"
    title=${title//_/ }
    env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" \
        HOME=/nonexistent XDG_DATA_DIRS=/nonexistent XDG_CONFIG_DIRS=/nonexistent \
        XDG_RUNTIME_DIR=/nonexistent DBUS_SESSION_BUS_ADDRESS=unix:path=$folder/bus \
        LC_ALL="$locale" LANG="$locale" QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
        "$link" 2>"$folder/stderr" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brivane$' | head -n 1) || true
    if [ -z "$window" ]; then
        fail "$locale: the window did not appear"; cat "$folder/stderr"
        kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
        continue
    fi
    # The program's own icon, with no icon theme to find it in.
    icon=$(xprop -id "$window" _NET_WM_ICON || true)
    grep -q 'Icon (48 x 48)' <<<"$icon" || fail "$locale: the window has no 48 x 48 icon"
    class=$(xprop -id "$window" WM_CLASS || true)
    grep -q ", \"$wm_class\"\$" <<<"$class" \
        || fail "$locale: the window's class ($class) is not the entry's '$wm_class'"
    # With no window manager the window has the keyboard only once focused.
    xdotool windowfocus --sync "$window" || true
    sleep 0.3
    xdotool key --clearmodifiers "$help_key"
    help=$(timeout 10 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1) || true
    if [ -n "$help" ]; then
        echo "$locale: help window \"$title\" open"
        xdotool windowfocus --sync "$help" || true
        xdotool key --clearmodifiers Escape
        sleep 0.3
    else
        fail "$locale: the help window \"$title\" did not open"
    fi
    xdotool windowfocus --sync "$window" || true
    sleep 0.3
    xdotool key --clearmodifiers "$close_key"
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "$locale: $close_key did not close the window"; kill "$pid"; wait "$pid" || true
    else
        wait "$pid" || fail "$locale: the program exited with an error"
    fi
done
exit $status
