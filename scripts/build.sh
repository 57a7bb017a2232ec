#!/usr/bin/env bash
# Configures and builds into BUILD_DIR (default build/). Extra arguments go to
# cmake; TARGETS, when set, names the only targets to build.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja "$@" >/dev/null
# shellcheck disable=SC2086 # TARGETS is a list of names
cmake --build "$build_dir" ${TARGETS:+--target $TARGETS}
