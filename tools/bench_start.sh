#!/usr/bin/env bash
# Measures the editor's start on a largest map under a virtual X server of 1280 x 1024:
# spawn to the first paint of the map and the minimap (median of 9 runs after the
# first, cold one) and the memory in use then.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_BENCHMARKS=ON -DKORVANE_TESTS=OFF > /dev/null
cmake --build "$build" --target editor_start_bench > /dev/null
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/editor_start_bench" "$@"
