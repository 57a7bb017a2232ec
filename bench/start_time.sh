#!/usr/bin/env bash
# Start-up time and peak memory, from the spawn to the X server's map of the
# window (map_time listens to the server's events: no polling), under Xvfb
# with no window manager. Each figure is the median of RUNS pairs, the two
# starts of a pair run one right after the other, so that both see the same
# machine:
#   Brivane in an empty folder      beside the least Qt program showing one window;
#   Brivane in an empty folder      beside the least Qt program showing one line
#                                   of text in a label (fonts and accessibility paid);
#   Brivane among 100,000 matches   beside Brivane in an empty folder;
#   Brivane among 1,000,000 matches beside Brivane among 100,000 (with LARGE=1);
#   and for each large folder, what its start takes above the empty start
#   beside `ls -U` of the same folder.
# With the figures, the memory per listed entry above the empty folder, and
# for a million how the cost grew against n log n.
# The window maps once the list holds every matching name, sorted.
# With SESSION_BUS=1 both programs run under a D-Bus session of their own, as
# on a desktop: without one, Qt's accessibility bridge, which the first label
# wakes, first tries to start a bus.
# Usage: [LARGE=1] [SESSION_BUS=1] bench/start_time.sh [BUILD_DIR] [RUNS]
#   (BUILD_DIR defaults to build-bench, RUNS to 9)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-bench}" && pwd)
runs=${2:-9}
for binary in least_qt_program least_qt_text_program Brivane map_time; do
    [ -x "$build/bin/$binary" ] ||
        { echo "missing $build/bin/$binary: cmake --build $build --target Brivane least_qt_program least_qt_text_program map_time" >&2; exit 1; }
done

if [ -n "${SESSION_BUS:-}" ] && [ -z "${INSIDE_SESSION_BUS:-}" ]; then
    export INSIDE_SESSION_BUS=1
    exec dbus-run-session -- "$0" "$build" "$runs"
fi
if [ -z "${INSIDE_XVFB:-}" ]; then
    export INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

empty=$(mktemp -d)
full=$(mktemp -d)
(cd "$full" && seq -f 'file%06g.~pa' 1 100000 | xargs touch)
large=$(mktemp -d)
[ -z "${LARGE:-}" ] || (cd "$large" && seq -f 'file%07g.~pa' 1 1000000 | xargs touch)
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$empty" "$full" "$large" "$XDG_RUNTIME_DIR"' EXIT

# "seconds peak-kB" of one start.
least() { "$build/bin/map_time" Least "$empty" "$build/bin/least_qt_program"; }
least_text() { "$build/bin/map_time" "Least text" "$empty" "$build/bin/least_qt_text_program"; }
brivane() { "$build/bin/map_time" Brivane "$1" "$build/bin/Brivane"; }

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Runs RUNS pairs of the two commands; prints both medians (time and peak
# memory) and their ratios, and leaves the medians in MA MB (s) PA PB (kB).
pairs() {
    local label=$1 reference=$2 measured=$3
    local times_a=() times_b=() peaks_a=() peaks_b=() ratios=()
    eval "$reference" >/dev/null; eval "$measured" >/dev/null # warm the caches
    for _ in $(seq 1 "$runs"); do
        read -r ta pa < <(eval "$reference")
        read -r tb pb < <(eval "$measured")
        times_a+=("$ta"); times_b+=("$tb"); peaks_a+=("$pa"); peaks_b+=("$pb")
        ratios+=("$(awk -v a="$ta" -v b="$tb" 'BEGIN {print b / a}')")
    done
    local mr
    ma=$(printf '%s\n' "${times_a[@]}" | median)
    mb=$(printf '%s\n' "${times_b[@]}" | median)
    pa=$(printf '%s\n' "${peaks_a[@]}" | median)
    pb=$(printf '%s\n' "${peaks_b[@]}" | median)
    mr=$(printf '%s\n' "${ratios[@]}" | median)
    printf '%s\n  reference %.4f s %6d kB   measured %.4f s %6d kB   time x%.2f (median of pair ratios x%.2f)   memory x%.2f\n' \
        "$label" "$ma" "$pa" "$mb" "$pb" "$(awk -v a="$ma" -v b="$mb" 'BEGIN {print b / a}')" "$mr" \
        "$(awk -v a="$pa" -v b="$pb" 'BEGIN {print b / a}')"
}

# Runs RUNS times an empty start, a start in FOLDER and `ls -U` of FOLDER,
# one right after the other; prints the medians of the start's cost above the
# empty one, of `ls -U`, and of their ratio run by run: what showing the
# folder costs beside what the kernel takes to hand its names over.
above_listing() {
    local label=$1 folder=$2
    local above=() listing=() ratios=() te tl tu start end
    for _ in $(seq 1 "$runs"); do
        read -r te _ < <(brivane "$empty")
        read -r tl _ < <(brivane "$folder")
        start=$EPOCHREALTIME
        ls -U "$folder" >/dev/null
        end=$EPOCHREALTIME
        tu=$(awk -v a="$start" -v b="$end" 'BEGIN {print b - a}')
        above+=("$(awk -v e="$te" -v l="$tl" 'BEGIN {print l - e}')")
        listing+=("$tu")
        ratios+=("$(awk -v e="$te" -v l="$tl" -v u="$tu" 'BEGIN {print (l - e) / u}')")
    done
    printf '%s above the empty start / ls -U of them\n  above the empty start %.4f s   ls -U %.4f s   median of run ratios x%.2f\n' \
        "$label" "$(printf '%s\n' "${above[@]}" | median)" "$(printf '%s\n' "${listing[@]}" | median)" \
        "$(printf '%s\n' "${ratios[@]}" | median)"
}

echo "$runs pairs each, medians:"
pairs "Brivane, empty folder / least Qt program" least "brivane $empty"
pairs "Brivane, empty folder / least Qt program showing text" least_text "brivane $empty"
pairs "Brivane, 100,000 matching files / Brivane, empty folder" "brivane $empty" "brivane $full"
empty_time=$ma empty_peak=$pa hundred_time=$mb hundred_peak=$pb
awk -v a="$empty_peak" -v b="$hundred_peak" 'BEGIN {printf "  %.1f bytes per listed entry above the empty folder\n", (b - a) * 1024 / 100000}'
above_listing "Brivane, 100,000 matching files" "$full"
if [ -n "${LARGE:-}" ]; then
    pairs "Brivane, 1,000,000 matching files / Brivane, 100,000" "brivane $full" "brivane $large"
    awk -v e="$empty_time" -v h="$hundred_time" -v m="$mb" -v a="$empty_peak" -v p="$pb" 'BEGIN {
        printf "  cost above the empty start grew x%.1f for x10 entries (n log n: x%.1f)\n", (m - e) / (h - e), 10 * log(1000000) / log(100000)
        printf "  %.1f bytes per listed entry above the empty folder\n", (p - a) * 1024 / 1000000 }'
    above_listing "Brivane, 1,000,000 matching files" "$large"
fi
