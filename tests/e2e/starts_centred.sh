#!/usr/bin/env bash
# Starts the real program under Xvfb with a French locale and no window manager,
# checks that its window appears centred at 456 x 346, and closes it with Alt+F.
set -euo pipefail
binary=${1:?usage: starts_centred.sh BRIVANE_BINARY}

if [ -z "${INSIDE_XVFB:-}" ]; then
    export INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
touch keep.txt unit.~pa

LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb "$binary" &
pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brivane$' | head -n 1)
geometry=$(xdotool getwindowgeometry --shell "$window")
eval "$geometry"
echo "window at ${X},${Y} size ${WIDTH}x${HEIGHT}"
status=0
if [ "$WIDTH" != 456 ] || [ "$HEIGHT" != 346 ]; then
    echo "FAIL: expected 456x346"; status=1
fi
if [ "$X" != $(((1280 - 456) / 2)) ] || [ "$Y" != $(((1024 - 346) / 2)) ]; then
    echo "FAIL: expected the window centred at $(((1280 - 456) / 2)),$(((1024 - 346) / 2))"; status=1
fi

# With no window manager the window has the keyboard only once focused.
xdotool windowfocus --sync "$window" || true
sleep 0.3
xdotool key --clearmodifiers alt+f

for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: Alt+F did not close the window"; kill "$pid"; status=1
else
    wait "$pid" || { echo "FAIL: the program exited with an error"; status=1; }
fi
[ -e keep.txt ] && [ -e unit.~pa ] || { echo "FAIL: a file was touched"; status=1; }
exit $status
