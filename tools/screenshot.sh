#!/usr/bin/env bash
# Builds the editor (optimised), starts it under a virtual X server of 1280 x 1024 on a
# map and saves what the screen shows once the map and the minimap are painted.
#   tools/screenshot.sh [map-file] [shot.png]
# Without a map the editor starts with a new map; the picture defaults to
# build/run/screenshot.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/run"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_TESTS=OFF > /dev/null
cmake --build "$build" --target KorvaneMapEditor > /dev/null
shot=$(realpath -m "${2:-$build/screenshot.png}")
arguments=()
if [ $# -ge 1 ] && [ -n "$1" ]; then arguments+=("$(realpath "$1")"); fi
KORVANE_EXIT_AFTER_FIRST_PAINT=1 KORVANE_FIRST_PAINT_SCREENSHOT="$shot" \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$build/editor/Release/KorvaneMapEditor" "${arguments[@]}"
echo "Screenshot: $shot"
