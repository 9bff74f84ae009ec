#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need (only what is missing).
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache clang
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libfontconfig-dev fonts-wqy-microhei libpugixml-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
