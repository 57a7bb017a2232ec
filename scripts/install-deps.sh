#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need,
# and any further packages named as arguments (fuzz/run.sh asks for clang);
# does nothing when they are all present.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
          xvfb xauth xdotool x11-utils fonts-liberation fonts-dejavu-core
          desktop-file-utils appstream dpkg-dev file openbox
          weston xwayland qt6-wayland lintian man-db "$@")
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
