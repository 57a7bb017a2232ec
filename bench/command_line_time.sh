#!/usr/bin/env bash
# The command-line forms against their references, each figure the median of
# RUNS pairs run one right after the other on identical folders (the folders
# are made before each pair and not timed):
#   --clean -y of 100,000 matching files in one folder
#       beside find DIR -maxdepth 1 -iname '*.~??' -delete;
#   --clean -r -y on a tree of 10,000 folders holding 100,000 matching files
#       among 200,000 beside find DIR -xdev -iname '*.~??' ! -type d -delete;
#   --clean -n in an empty folder
#       beside the least program linking the same Qt libraries that makes a
#       QCoreApplication (least_qt_core_program), 10 starts per figure.
# Usage: bench/command_line_time.sh [BUILD_DIR] [RUNS]
#   (BUILD_DIR defaults to build-bench, a release build; RUNS to 5)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-bench}" && pwd)
runs=${2:-5}
for binary in Brivane least_qt_core_program; do
    [ -x "$build/bin/$binary" ] ||
        { echo "missing $build/bin/$binary: cmake --build $build --target Brivane least_qt_core_program" >&2; exit 1; }
done
brivane=$build/bin/Brivane
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

now() { date +%s%N; }
# Nanoseconds the command takes.
timed() {
    local start end
    start=$(now)
    "$@" >/dev/null
    end=$(now)
    echo $((end - start))
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

flat() { # <folder>: 100,000 matching files
    mkdir "$1"
    (cd "$1" && seq -f 'file%06g.~pa' 1 100000 | xargs touch)
}
tree() { # <folder>: 10,000 folders (100 of 100), 10 matching and 10 other files each
    mkdir "$1"
    (cd "$1" && for top in $(seq -w 1 100); do
        mkdir "$top"
        (cd "$top" && seq -w 1 99 | xargs mkdir &&
            for folder in . $(seq -w 1 99); do
                (cd "$folder" && touch f{0..9}.~pa k{0..9}.txt)
            done)
    done)
}

compare() { # <label> <make> <ours...> -- <reference...>
    local label=$1 make=$2
    shift 2
    local ours=() reference=()
    while [ "$1" != -- ]; do ours+=("$1"); shift; done
    shift
    reference=("$@")
    local ratios=() ourTimes=() referenceTimes=()
    for ((run = 0; run < runs; run++)); do
        rm -rf "$scratch/a" "$scratch/b"
        "$make" "$scratch/a"
        "$make" "$scratch/b"
        sync
        local a b
        a=$(timed "${ours[@]/DIR/$scratch/a}")
        b=$(timed "${reference[@]/DIR/$scratch/b}")
        ourTimes+=("$a")
        referenceTimes+=("$b")
        ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", a / b }')")
    done
    local ourMedian referenceMedian ratioMedian
    ourMedian=$(printf '%s\n' "${ourTimes[@]}" | median)
    referenceMedian=$(printf '%s\n' "${referenceTimes[@]}" | median)
    ratioMedian=$(printf '%s\n' "${ratios[@]}" | median)
    printf '%-44s brivane %8.1f ms  reference %8.1f ms  ratio %s\n' "$label" \
        "$(awk -v t="$ourMedian" 'BEGIN { print t / 1e6 }')" \
        "$(awk -v t="$referenceMedian" 'BEGIN { print t / 1e6 }')" "$ratioMedian"
}

starts() { # <command...>: ten starts in a row
    for _ in 1 2 3 4 5 6 7 8 9 10; do "$@" >/dev/null; done
}
empty() { mkdir "$1"; }

compare "--clean of 100,000 files in one folder" flat \
    "$brivane" --clean --yes DIR -- find DIR -maxdepth 1 -iname '*.~??' -delete
compare "--clean -r, 10,000 folders, 100,000 matches" tree \
    "$brivane" --clean --yes --recursive DIR -- find DIR -xdev -iname '*.~??' ! -type d -delete
compare "--clean -n in an empty folder (10 starts)" empty \
    starts "$brivane" --clean --dry-run DIR -- starts "$build/bin/least_qt_core_program"
