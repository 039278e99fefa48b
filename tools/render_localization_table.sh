#!/usr/bin/env bash
# Renders the localisation table offscreen to PNG files, to look at it: a map with
# every kind of text row in English, Russian and German over the sample data, shown
# with source English and target Deutsch (a two-line row selected), then target
# Русский, then in the Russian interface at the last rows.
# Usage: tools/render_localization_table.sh [FOLDER] (default build/shots/localization).
# KORVANE_SHOTS_BUILD names another build folder to build in; a folder that is set up
# already keeps its settings.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="${1:-$root/build/shots/localization}"
build="${KORVANE_SHOTS_BUILD:-$root/build/shots}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_TESTS=OFF > /dev/null
fi
cmake --build "$build" --target localization_table_shots sample_data -j4
QT_QPA_PLATFORM=offscreen "$build/tools/dialog_shots/localization_table_shots" "$out"
