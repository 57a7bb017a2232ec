#!/usr/bin/env bash
# Starts the real program under Xvfb at scale factor 1, then at 2, on the same
# folder with the same locale, photographs the screen each time and compares
# the two pictures: the 2x window must be 912 x 692, centred, and the 1x
# window doubled pixel for pixel except for its text, which is drawn afresh.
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

# Photographs the window at scale factor $1 into $2 once it has stopped changing.
photograph() {
    local scale=$1 shot=$2
    LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$binary" &
    local pid=$!
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brivane$' | head -n 1)
    local X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local width=$((456 * scale)) height=$((346 * scale)) status=0
    echo "scale $scale: window at ${X},${Y} size ${WIDTH}x${HEIGHT}"
    if [ "$WIDTH" != "$width" ] || [ "$HEIGHT" != "$height" ]; then
        echo "FAIL: expected ${width}x${height}"; status=1
    fi
    if [ "$X" != $(((1280 - width) / 2)) ] || [ "$Y" != $(((1024 - height) / 2)) ]; then
        echo "FAIL: expected the window centred"; status=1
    fi
    "$grab" "$shot.previous"
    for _ in $(seq 1 50); do
        sleep 0.1
        "$grab" "$shot"
        cmp -s "$shot" "$shot.previous" && break
        mv "$shot" "$shot.previous"
    done
    rm -f "$shot.previous"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    return $status
}

status=0
photograph 1 "$work/one.png" || status=1
photograph 2 "$work/two.png" || status=1
"$check" "$work/one.png" "$work/two.png" || status=1
[ "$status" = 0 ] || keep_shots=1
exit $status
