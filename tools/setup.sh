#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need. Safe to run again.
set -euo pipefail

BUILD_PKGS=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-dejavu-core)
# Only the tests need these: the level editor (to check our levels open in it),
# Mono (to read the save file with the reference reader), a virtual display and
# Python (to check the committed art against its generator), clang with its
# sanitizer and libFuzzer runtimes and the symbolizer (the clang build and the fuzz targets).
TEST_PKGS=(tiled mono-mcs mono-runtime xvfb xauth python3 clang libclang-rt-14-dev llvm)

want=("${BUILD_PKGS[@]}")
if [ "${1:-}" = "--tests" ]; then want+=("${TEST_PKGS[@]}"); fi

missing=()
for p in "${want[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "setup: missing packages; run:"
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}"
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
