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
#   tools/bench_start.sh compare OTHER_BUILD [ROUNDS]
# Starts the program of this tree and that of another optimised build tree (such as
# build/bench of a worktree of main, made by this script there) in turns, ROUNDS times
# (9) each on a new and on the largest map under one virtual X server, so that both meet
# the same load; prints the medians of the time to the first paint and, for the whole
# process, of its time, processor time, minor page faults and maximum resident size.
set -euo pipefail

# One line a start: build, map, painted ms, whole ms, CPU ms, minor faults, maximum
# resident kB, load average.
start_in_turns() {
  local rounds=$1 map=$2 figures painted
  for ((round = 1; round <= rounds; ++round)); do
    for tree in this other; do
      for shown in new largest; do
        local program=$3/editor/Release/KorvaneMapEditor arguments=()
        [ "$tree" = other ] && program=$4/editor/Release/KorvaneMapEditor
        [ "$shown" = largest ] && arguments=("$map")
        figures=$(mktemp)
        painted=$(KORVANE_EXIT_AFTER_FIRST_PAINT=1 /usr/bin/time -o "$figures" -f "%e %U %S %R %M" \
          "$program" "${arguments[@]}" 2> /dev/null | sed -n -E 's/^first paint: .* painted ([0-9]+) ms;.*/\1/p')
        echo "$tree $shown $painted $(awk '{print int($1 * 1000), int(($2 + $3) * 1000), $4, $5}' "$figures")" \
          "$(cut -d' ' -f1 /proc/loadavg)"
        rm -f "$figures"
      done
    done
  done
}

# The starts themselves, under the virtual X server of a comparison.
if [ "${1:-}" = in-turns ]; then
  shift
  start_in_turns "$@"
  exit
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_BENCHMARKS=ON -DKORVANE_TESTS=OFF > /dev/null
cmake --build "$build" -j 3 --target editor_start_bench editor_map_scenes_bench editor_map_file_bench map_bench \
  router_bench editor_object_dialogs_bench > /dev/null

load() { echo "-- load average $(cut -d' ' -f1-3 /proc/loadavg): $*"; }

median() { sort -n | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'; }

if [ "${1:-}" = compare ]; then
  map="$build/bench-largest.map"
  [ -f "$map" ] || env -u DISPLAY "$build/bench/editor_start_bench" --benchmark_filter=largest_map > /dev/null 2>&1
  runs=$(mktemp)
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" in-turns "${3:-9}" "$map" "$build" "$2" > "$runs"
  echo "this: $build; other: $2"
  echo "medians of: painted ms, whole process ms, its CPU ms, minor faults, maximum resident kB"
  for shown in new largest; do
    for tree in this other; do
      printf '%-8s %-6s' "$shown" "$tree"
      for column in 3 4 5 6 7; do
        printf ' %8s' "$(grep "^$tree $shown " "$runs" | cut -d' ' -f$column | median)"
      done
      echo "   load $(grep "^$tree $shown " "$runs" | cut -d' ' -f8 | sort -n | sed -n '1p;$p' | paste -sd-)"
    done
  done
  rm -f "$runs"
  exit
fi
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
