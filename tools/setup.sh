#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing. Sourced by run.sh and test.sh.
set -euo pipefail

VALDRIME_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-tools-dev-tools libgl-dev
    libsqlcipher-dev libssl-dev libpng-dev libzstd-dev
    fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35 fonts-noto-color-emoji
    # the desktop test: an X server, a window manager and input through the X server
    python3 xvfb openbox xdotool x11-utils wmctrl
)

missing=()
for p in "${VALDRIME_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
