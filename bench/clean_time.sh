#!/usr/bin/env bash
# The cleaning as its user gets it: Brivane's shown window on an X server
# (Xvfb, no window manager), from the key that confirms to the kernel's last
# deletion in the folder (clean_time reads it through inotify, for both
# programs alike), beside `find DIR -maxdepth 1 -iname '*.~??' -delete` on an
# identical folder. Each figure is the median of RUNS pairs, the two
# cleanings of a pair run one right after the other:
#   10,000 and 100,000 matching files,
#   the search way (the mask "*.~??") and the list's way ("*.*"),
#   the confirming key Enter (the default button) and "o" (its access key),
#   Qt's accessibility asleep, and awake as under a screen reader (a D-Bus
#   session with the accessibility bus, the bridge always on).
# Usage: bench/clean_time.sh [BUILD_DIR] [RUNS]
#   (BUILD_DIR defaults to build-bench, RUNS to 5; SIZES="10000 100000",
#   WAYS="search list", KEYS="Return o" and A11Y="asleep awake" narrow it)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-bench}" && pwd)
runs=${2:-5}
for binary in Brivane clean_time; do
    [ -x "$build/bin/$binary" ] ||
        { echo "missing $build/bin/$binary: cmake --build $build --target Brivane clean_time" >&2; exit 1; }
done
if [ -z "${INSIDE_XVFB:-}" ]; then
    export INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi
# A hundred thousand deletions queue faster than any reader takes them.
queued=/proc/sys/fs/inotify/max_queued_events
if [ "$(cat "$queued")" -lt 262144 ]; then
    [ -w "$queued" ] && echo 262144 >"$queued" ||
        { echo "raise $queued to 262144 (as root)" >&2; exit 1; }
fi

work=$(mktemp -d)
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$work"' EXIT

fill() { mkdir "$1" && (cd "$1" && seq -f 'file%06g.~pa' 1 "$2" | xargs touch); }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Prints the medians of RUNS pairs: find, Brivane, and the pairs' ratios.
pairs() {
    local count=$1 setup=$2 key=$3
    local times_f=() times_b=() ratios=()
    for run in $(seq 0 "$runs"); do
        fill "$work/f" "$count"; fill "$work/b" "$count"
        tf=$("$build/bin/clean_time" "$work/f" "$count" - - find "$work/f" -maxdepth 1 -iname '*.~??' -delete)
        # In French, as the window first shows itself: the file-type selector
        # comes right after the list and the tree in the order of the Tab key.
        tb=$(LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 "$build/bin/clean_time" "$work/b" "$count" "$setup" "$key" "$build/bin/Brivane")
        rm -rf "$work/f" "$work/b"
        [ "$run" -eq 0 ] && continue # warms the caches
        times_f+=("$tf"); times_b+=("$tb")
        ratios+=("$(awk -v a="$tf" -v b="$tb" 'BEGIN {print b / a}')")
    done
    printf '  find %.4f s   Brivane %.4f s   median of pair ratios x%.2f   (pairs: %s)\n' \
        "$(printf '%s\n' "${times_f[@]}" | median)" "$(printf '%s\n' "${times_b[@]}" | median)" \
        "$(printf '%s\n' "${ratios[@]}" | median)" "$(printf '%.2f ' "${ratios[@]}")"
}

run_all() {
    for count in ${SIZES:-10000 100000}; do
        for way in ${WAYS:-search list}; do
            # The window opens with the focus on the file list; the list's way
            # first sets the file-type selector to "*.*" (its third entry).
            setup=alt+n
            [ "$way" = list ] && setup=Tab,Tab,Down,Down,alt+n
            for key in ${KEYS:-Return o}; do
                echo "$count files, $way way, confirmed by $key, accessibility $1:"
                pairs "$count" "$setup" "$key"
            done
        done
    done
}

if [ -z "${INSIDE_SESSION_BUS:-}" ]; then
    echo "$runs pairs each, medians:"
    case " ${A11Y:-asleep awake} " in *" asleep "*) run_all asleep ;; esac
    case " ${A11Y:-asleep awake} " in
        *" awake "*)
            INSIDE_SESSION_BUS=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
                dbus-run-session -- "$0" "$build" "$runs" ;;
    esac
else
    run_all awake
fi
