#!/usr/bin/env bash
# Starts the real program under Xvfb on a screen of 144 dpi (Xft.dpi, as
# desktops set it): the window takes a whole scale factor, 2, and shows at
# 912 x 692, centred.
set -euo pipefail
binary=${1:?usage: rounds_density.sh BRIVANE_BINARY}

if [ -z "${INSIDE_XVFB:-}" ]; then
    export INSIDE_XVFB=1
    # -noreset keeps the screen's resources once the xprop below has left.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 144 -noreset" "$0" "$@"
fi

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t144\n')"

unset QT_SCALE_FACTOR QT_SCALE_FACTOR_ROUNDING_POLICY QT_ENABLE_HIGHDPI_SCALING
LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb "$binary" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brivane$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window at ${X},${Y} size ${WIDTH}x${HEIGHT}"
status=0
if [ "$WIDTH" != 912 ] || [ "$HEIGHT" != 692 ]; then
    echo "FAIL: expected 912x692, a scale factor of 2"; status=1
fi
if [ "$X" != $(((1280 - 912) / 2)) ] || [ "$Y" != $(((1024 - 692) / 2)) ]; then
    echo "FAIL: expected the window centred"; status=1
fi
exit $status
