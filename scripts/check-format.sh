#!/usr/bin/env bash
# Fails, naming each file and line, when a C++ source of the tree differs from
# what Debian's clang-format makes of it with the repository's .clang-format.
# Files are those git tracks, or, outside a git checkout, every .cpp and .h
# outside the build folders.
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z -- '*.cpp' '*.h'
else
    find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
fi | xargs -0 --no-run-if-empty clang-format --dry-run --Werror || {
    echo "Not formatted as .clang-format asks: run clang-format -i on the files above." >&2
    exit 1
}
