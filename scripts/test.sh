#!/usr/bin/env bash
# Installs what is missing, checks the C++ sources' format, builds with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test
# headless. SANITIZE=OFF builds without the sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/check-format.sh"
sanitize=${SANITIZE:-ON}
build_dir=build-test
[ "$sanitize" = ON ] || build_dir=build-test-plain
BUILD_DIR=$build_dir "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Debug -DBRIVANE_SANITIZE="$sanitize" -DBRIVANE_BENCH=OFF
cd "$root/$build_dir"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
ctest --output-on-failure -j2 --label-exclude long "$@"
