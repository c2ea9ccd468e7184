#!/usr/bin/env bash
# Installs every Debian package the game, its generators and its tests need.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache git clang-format
  libsdl2-dev libx11-dev libgl-dev libgl1-mesa-dri libegl-dev
  libimgui-dev libfmt-dev libsqlite3-dev libstb-dev liblz4-dev
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev
  libcairo2-dev libvorbis-dev libogg-dev nlohmann-json3-dev
  fonts-dejavu-core fonts-comic-neue
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool
  # The X alert draws its text in the server's core fonts, which Xvfb lacks without these.
  xfonts-base
  locales-all
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
