#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build, the sanitizer build, then the package
# check (Release build, install, .deb; see tools/package-check.sh, which takes the arguments).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

bash tools/setup.sh --tests

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOOKIE_WERROR=ON
ninja -C build
(cd build && ctest --output-on-failure -j"$jobs" --timeout 600)

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCOOKIE_SANITIZE=ON -DCOOKIE_WERROR=ON
ninja -C build-asan
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tools/lsan.supp:print_suppressions=0}"
(cd build-asan && ctest --output-on-failure -j"$jobs" --timeout 900)

# The same suite built by clang (the Android toolchain's compiler).
CC=clang CXX=clang++ cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOOKIE_WERROR=ON
ninja -C build-clang
(cd build-clang && ctest --output-on-failure -j"$jobs" --timeout 600)

# Every fuzz target for a short while (COOKIE_FUZZ_SECONDS each, 20 by default);
# any finding fails the run.
FUZZ_PARALLEL="${FUZZ_PARALLEL:-$(( jobs < 7 ? jobs : 7 ))}" FUZZ_BUILD_JOBS="$jobs" \
    bash tools/fuzz.sh "${COOKIE_FUZZ_SECONDS:-20}"

bash tools/package-check.sh "$@"
