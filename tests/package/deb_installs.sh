#!/usr/bin/env bash
# Builds the Debian package with CPack, checks its name, version and
# dependencies, runs lintian on it (LINTIAN names it; any error or warning
# fails), unpacks it into a scratch root with `dpkg -x` (the machine is left
# alone) and starts the unpacked program through its link under Xvfb.
set -euo pipefail
build=${1:?usage: deb_installs.sh BUILD_FOLDER VERSION APP_ID}
version=${2:?usage: deb_installs.sh BUILD_FOLDER VERSION APP_ID}
app_id=${3:?usage: deb_installs.sh BUILD_FOLDER VERSION APP_ID}
here=$(cd "$(dirname "$0")" && pwd)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 \
    || { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/out/*.deb)
echo "built $(basename "$deb")"

status=0
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = brivane ] || { echo "FAIL: package name $(field Package)"; status=1; }
[ "$(field Version)" = "$version" ] || { echo "FAIL: version $(field Version)"; status=1; }
depends=$(field Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 fonts-liberation; do
    grep -q "\b$needed\b" <<<"$depends" || { echo "FAIL: no dependency on $needed"; status=1; }
done

if [ -n "${LINTIAN:-}" ]; then
    if ! "$LINTIAN" --fail-on error,warning --no-tag-display-limit "$deb" >"$scratch/lintian.log" 2>&1
    then
        echo "FAIL: lintian:"; cat "$scratch/lintian.log"; status=1
    else
        echo "lintian: no error, no warning"
    fi
fi

dpkg -x "$deb" "$scratch/root"
"$here/check_layout.sh" "$scratch/root/usr" "$app_id" || status=1
"$here/starts_installed.sh" "$scratch/root/usr/bin/brivane" || status=1
exit $status
