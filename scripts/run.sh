#!/usr/bin/env bash
# Installs what is missing, builds the program alone (its help files come
# with it) in a release build, and starts Brivane on the current display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --program
BUILD_DIR=build TARGETS=Brivane "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release \
    -DBRIVANE_TESTS=OFF -DBRIVANE_BENCH=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    echo "To start Brivane on a virtual display, run:" >&2
    echo "  xvfb-run -a -s '-screen 0 1280x1024x24' $root/build/bin/Brivane" >&2
    exit 1
fi
exec "$root/build/bin/Brivane"
