#!/usr/bin/env bash
# Starts the real program under Xvfb at scale factor 1, then at 2, on the same
# folder with the same locale, photographs the screen each time and compares
# the two pictures: the 2x window must be 912 x 692, centred, and the 1x
# window doubled pixel for pixel except for its text, which is drawn afresh.
# Then once at 1.5, for the window's size and place alone.
set -euo pipefail
binary=${1:?usage: double_density.sh BRIVANE_BINARY SCREEN_GRAB DOUBLE_DENSITY_CHECK}
grab=${2:?}
check=${3:?}

if [ -z "${INSIDE_XVFB:-}" ]; then
    export INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
keep_shots=0
cleanup() {
    if [ "$keep_shots" = 1 ]; then
        rm -rf "$work/folder"
        echo "screenshots kept in $work"
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT

# Something for every list picture: files, a program by its execute bit, a
# sub-folder.
mkdir -p "$work/folder/sub"
cd "$work/folder"
touch unit.~pa other.~ab run.~ex keep.txt
chmod +x run.~ex

# Starts the program at scale factor $1 and checks that its window is the
# 456 x 346 window times the factor, centred (to a pixel, for a fractional
# factor); leaves its process id in $pid.
start() {
    local scale=$1
    LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$binary" &
    pid=$!
    local window X Y WIDTH HEIGHT SCREEN
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brivane$' | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "scale $scale: window at ${X},${Y} size ${WIDTH}x${HEIGHT}"
    awk -v s="$scale" -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
        ew = 456 * s; eh = 346 * s; status = 0
        if (w != ew || h != eh) { printf "FAIL: expected %dx%d\n", ew, eh; status = 1 }
        dx = x - (1280 - ew) / 2; dy = y - (1024 - eh) / 2
        if (dx < -1 || dx > 1 || dy < -1 || dy > 1) { print "FAIL: expected the window centred"; status = 1 }
        exit status }'
}

stop() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# Photographs the screen into $1 once it has stopped changing.
photograph() {
    local shot=$1
    "$grab" "$shot.previous"
    for _ in $(seq 1 50); do
        sleep 0.1
        "$grab" "$shot"
        cmp -s "$shot" "$shot.previous" && break
        mv "$shot" "$shot.previous"
    done
    rm -f "$shot.previous"
}

status=0
start 1 || status=1
photograph "$work/one.png"
stop
start 2 || status=1
photograph "$work/two.png"
stop
# A fractional factor: the window keeps its layout at that size.
start 1.5 || status=1
stop
"$check" "$work/one.png" "$work/two.png" || status=1
[ "$status" = 0 ] || keep_shots=1
exit $status
