#!/usr/bin/env bash
# Installs the Debian packages the project needs. Safe to run again: it does
# nothing when every package is already there.
set -euo pipefail

# The one list of packages. Keep it sorted.
PACKAGES=(
  ccache
  cmake
  ffmpeg
  fonts-dejavu-core
  fonts-noto-cjk
  g++
  googletest
  libavcodec-dev
  libavformat-dev
  libavutil-dev
  libbenchmark-dev
  libbox2d-dev
  libglm-dev
  libgmock-dev
  libgtest-dev
  librsvg2-dev
  libsdl2-dev
  libsdl2-image-dev
  libsdl2-mixer-dev
  libsdl2-ttf-dev
  libswresample-dev
  libswscale-dev
  libtinygltf-dev
  make
  ninja-build
  nlohmann-json3-dev
  pkg-config
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
