#!/usr/bin/env bash
# Builds the game as a package would (Release, no tests, no build paths compiled in), installs it
# into a scratch prefix and runs the installed game from another folder; then builds the .deb and
# checks what it holds. With --install-deb (CI, as root) it also installs the .deb with apt-get,
# runs `cookie` from /tmp and removes the package again.
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD
jobs=${COOKIE_JOBS:-$(nproc 2>/dev/null || echo 2)}
build=build-release
app_id=org.cookiegame.cookie

fail() { echo "package-check: $*" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCOOKIE_WERROR=ON \
  -DBUILD_TESTING=OFF -DCOOKIE_BUILD_TREE_ASSETS=OFF >/dev/null
ninja -C "$build" -j"$jobs" | tee "$scratch/build.log"
# Warnings that do not stop the build (GCC 12's -Wrestrict, see CMakeLists.txt) are still named.
warnings=$(grep -c 'warning:' "$scratch/build.log" || true)
if grep -qE '^(GTest|benchmark)_DIR:' "$build/CMakeCache.txt"; then
  fail "the game alone should not look for GoogleTest or Google Benchmark"
fi
if grep -qF "$src" "$build/cookie"; then fail "the packaged program names the build folder $src"; fi
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/cookie share/cookie/catalogue.txt share/cookie/Levels/1.json share/cookie/Sounds/swap.wav \
    share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$app_id.svg; do
  [ -s "$prefix/$f" ] || fail "not installed: $f"
done
for size in 16 24 32 48 64 128 256 512; do
  [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png" ] || fail "no ${size} px icon"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$app_id.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml"
fi

# The installed game, from another folder, with nothing pointing it at its data.
run_game() {
  local bin=$1 where=$2
  (cd "$where" && env -u COOKIE_ASSET_DIR -u COOKIE_ASSETS -u COOKIE_GENERATED_ASSETS SDL_AUDIODRIVER=dummy \
    "$bin" --data-dir "$where/data" --screenshot shot.png --frames 2) >"$where/log" 2>&1 ||
    { cat "$where/log"; fail "$bin --screenshot failed"; }
  if grep -qiE 'error|warning' "$where/log"; then cat "$where/log"; fail "$bin complained"; fi
  [ -s "$where/shot.png" ] || fail "$bin wrote no screenshot"
  # And in a window, on a virtual display when there is one.
  if command -v xvfb-run >/dev/null; then
    (cd "$where" && env -u COOKIE_ASSET_DIR -u COOKIE_ASSETS -u COOKIE_GENERATED_ASSETS SDL_AUDIODRIVER=dummy \
      xvfb-run -a "$bin" --data-dir "$where/data" --frames 60) >"$where/log" 2>&1 ||
      { cat "$where/log"; fail "$bin failed in a window"; }
    if grep -qiE 'error|warning' "$where/log"; then cat "$where/log"; fail "$bin complained in a window"; fi
  fi
}
mkdir "$scratch/elsewhere"
run_game "$prefix/bin/cookie" "$scratch/elsewhere"
(cd "$scratch/elsewhere" && "$prefix/bin/cookie" --check-level "$prefix"/share/cookie/Levels/*.json)

# The .deb: its library dependencies and its files.
rm -rf "$build/packages"
(cd "$build" && cpack >/dev/null)
deb=$(ls "$build"/packages/cookie_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for d in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 fonts-dejavu-core; do
  [[ $depends == *"$d"* ]] || fail "$deb does not depend on $d (Depends: $depends)"
done
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/cookie ./usr/share/cookie/catalogue.txt ./usr/share/cookie/Sounds/swap.wav \
    ./usr/share/applications/$app_id.desktop ./usr/share/icons/hicolor/48x48/apps/$app_id.png; do
  grep -qF " $f" <<<"$contents" || fail "$deb lacks $f"
done
echo "package-check: $(basename "$deb") (Depends: $depends)"
if [ "$warnings" -gt 0 ]; then
  echo "package-check: the Release build gave $warnings warning(s):"
  grep -A2 'warning:' "$scratch/build.log"
fi

if [ "${1:-}" = "--install-deb" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y -q --no-install-recommends "$(realpath "$deb")" >/dev/null
  trap 'apt-get remove -y -q cookie >/dev/null; rm -rf "$scratch"' EXIT
  mkdir "$scratch/tmp"
  run_game cookie "$scratch/tmp"
  cookie --check-level /usr/share/cookie/Levels/*.json
  echo "package-check: the .deb installs and its game runs"
fi
