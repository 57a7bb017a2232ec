#!/usr/bin/env bash
# Installs the build under a scratch prefix with `cmake --install`, checks the
# layout (the program and its help files together in lib/brivane, a relative
# link in bin, the desktop files and icons), then starts it through the link.
set -euo pipefail
build=${1:?usage: installs.sh BUILD_FOLDER APP_ID}
app_id=${2:?usage: installs.sh BUILD_FOLDER APP_ID}
here=$(cd "$(dirname "$0")" && pwd)

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"${CMAKE:-cmake}" --install "$build" --prefix "$prefix/opt/elsewhere" >/dev/null
root=$prefix/opt/elsewhere
"$here/check_layout.sh" "$root" "$app_id"
"$here/starts_installed.sh" "$root/bin/brivane"
