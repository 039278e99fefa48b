#!/usr/bin/env bash
# Measures the marks of the editor's start and of its work on the largest map (255 x 255
# tiles, 8,000 objects, 3,000 tiles with rivers or roads) in an optimised build, and
# prints the load average before each program: wall-clock figures of a busy machine say
# little, so take them when the load is low.
#   tools/bench_start.sh [offscreen]
# Whole processes (the first paint of a new and of the largest map, the whole-map picture
# of a 32 x 32 and of the largest map, 9 runs each) draw on a virtual X server of
# 1280 x 1024, or offscreen when asked; the rest runs in process, offscreen: opening,
# closing and a tick of the largest map in the window, opening and saving its file, the
# model's save, the router and the first hero dialog of a process (9 processes).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_BENCHMARKS=ON -DKORVANE_TESTS=OFF > /dev/null
cmake --build "$build" -j 3 --target editor_start_bench editor_map_scenes_bench editor_map_file_bench map_bench \
  router_bench editor_object_dialogs_bench > /dev/null

load() { echo "-- load average $(cut -d' ' -f1-3 /proc/loadavg): $*"; }
aggregates=(--benchmark_repetitions=9 --benchmark_report_aggregates_only=true)

load "whole processes"
if [ "${1:-}" = offscreen ]; then
  env -u DISPLAY "$build/bench/editor_start_bench"
else
  xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/editor_start_bench"
fi
load "the largest map in the window"
"$build/bench/editor_map_scenes_bench"
load "its file opened and saved, the model saved, the router made"
"$build/bench/editor_map_file_bench" --benchmark_filter='BM_open_full_map_file$|BM_save_full_map_file' "${aggregates[@]}"
"$build/bench/map_bench" --benchmark_filter='BM_save_map_model' "${aggregates[@]}"
"$build/bench/router_bench" --benchmark_filter='BM_Router_construction' "${aggregates[@]}"
load "the first hero dialog of a process"
for _ in 1 2 3 4 5 6 7 8 9; do
  "$build/bench/editor_object_dialogs_bench" --benchmark_filter='BM_hero_dialog_first' 2>/dev/null | grep '^BM_'
done
