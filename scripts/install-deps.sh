#!/usr/bin/env bash
# Installs the Debian 12 packages that building and running Brivane need and,
# unless the first argument is --program, those its tests need too; then any
# further packages named as arguments (fuzz/run.sh asks for clang). Does
# nothing when they are all present.
set -euo pipefail
program=(cmake ninja-build g++ qt6-base-dev libgl-dev qt6-wayland fonts-liberation fonts-dejavu-core
         xvfb xauth)
tests=(libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev libxcb-xtest0-dev xdotool x11-utils desktop-file-utils appstream
       dpkg-dev file lintian man-db openbox weston xwayland clang-format dbus-daemon)
if [ "${1:-}" = --program ]; then
    shift
    packages=("${program[@]}" "$@")
else
    packages=("${program[@]}" "${tests[@]}" "$@")
fi
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
