#!/usr/bin/env bash
# Start-up time and peak memory, from the command to the first shown window,
# under Xvfb with no window manager:
#   the least Qt program that shows one window,
#   Brivane in an empty folder,
#   Brivane in a folder of 100,000 files matching its mask (window shown, list filled).
# Usage: bench/start_time.sh [BUILD_DIR] [RUNS]   (BUILD_DIR defaults to build-bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-bench}" && pwd)
runs=${2:-10}
for binary in "$build/bin/least_qt_program" "$build/bin/Brivane"; do
    [ -x "$binary" ] || { echo "missing $binary: cmake --build $build --target Brivane least_qt_program" >&2; exit 1; }
done

if [ -z "${INSIDE_XVFB:-}" ]; then
    export INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

empty=$(mktemp -d)
full=$(mktemp -d)
trap 'rm -rf "$empty" "$full"' EXIT
(cd "$full" && seq -f 'file%06g.~pa' 1 100000 | xargs touch)

# Prints "seconds peak-kB" for one start of $2 in folder $1, window named $3.
one_start() {
    local folder=$1 binary=$2 title=$3
    local start end pid window peak
    start=$(date +%s.%N)
    (cd "$folder" && exec "$binary") &
    pid=$!
    # xdotool's own --sync waits half a second between looks: look every 10 ms,
    # for a minute at most.
    window=""
    for _ in $(seq 1 3000); do
        window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
        sleep 0.01
    done
    [ -n "$window" ] || { echo "no window from $binary" >&2; kill "$pid"; return 1; }
    end=$(date +%s.%N)
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "$(awk -v a="$start" -v b="$end" 'BEGIN {print b - a}') $peak"
}

measure() {
    local label=$1 folder=$2 binary=$3 title=$4
    local times=() peaks=()
    one_start "$folder" "$binary" "$title" >/dev/null # warm the caches
    for _ in $(seq 1 "$runs"); do
        read -r seconds peak < <(one_start "$folder" "$binary" "$title")
        times+=("$seconds"); peaks+=("$peak")
    done
    local median peak
    median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    peak=$(printf '%s\n' "${peaks[@]}" | sort -n | tail -n 1)
    printf '%-40s median %.3f s   peak RSS %d kB\n' "$label" "$median" "$peak"
}

export QT_QPA_PLATFORM=xcb
measure "least Qt program" "$empty" "$build/bin/least_qt_program" Least
measure "Brivane, empty folder" "$empty" "$build/bin/Brivane" Brivane
measure "Brivane, 100,000 matching files" "$full" "$build/bin/Brivane" Brivane
