#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into BUILD_DIR (default build-fuzz)
# and runs each for the given number of seconds, one after another.
#   fuzz/run.sh <seconds-per-target> [target...]   targets: filter_text wildcard error_message
# New inputs are kept in BUILD_DIR/corpus/<target> (the committed seeds in
# fuzz/corpus/<target> are read, never written); a crash, a failed check or a
# slow input is written to BUILD_DIR/findings/<target>/ and makes the script
# fail. Installs what is missing, clang (with libFuzzer) included.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: fuzz/run.sh <seconds-per-target> [target...]}
shift
"$root/scripts/install-deps.sh" clang
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(filter_text wildcard error_message)
build_dir=${BUILD_DIR:-$root/build-fuzz}

cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DBRIVANE_FUZZ=ON -DBRIVANE_TESTS=OFF -DBRIVANE_BENCH=OFF >/dev/null
cmake --build "$build_dir" -j "${JOBS:-2}" --target "${targets[@]/#/fuzz_}"

status=0
for target in "${targets[@]}"; do
    corpus=$build_dir/corpus/$target
    findings=$build_dir/findings/$target
    log=$build_dir/fuzz_$target.log
    mkdir -p "$corpus" "$findings"
    echo "== $target: $seconds s (log: $log)"
    # -timeout: an input that takes a second is a finding (the matcher must
    # stay linear); names are at most 255 bytes, masks 255 characters.
    if ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$build_dir/bin/fuzz_$target" -max_total_time="$seconds" -timeout=1 -max_len=1024 \
        -dict="$root/fuzz/$target.dict" -artifact_prefix="$findings/" -print_final_stats=1 \
        "$corpus" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
        grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log" || true
        echo "   no finding; corpus: $(ls "$corpus" | wc -l) inputs"
    else
        status=1
        tail -n 30 "$log"
        echo "   FINDING in $findings"
    fi
done
exit $status
