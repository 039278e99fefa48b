#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer and runs them
# headless under ctest. Exits non-zero on any build or test failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"

source "$root/tools/fuzz_common.sh"

configure_test_build
cmake --build "$test_build"

# Each test program reports its cases here, to be counted at the end.
results="$test_build/test-results"
rm -rf "$results"
env "${test_environment[@]}" GTEST_OUTPUT="xml:$results/" \
  ctest --test-dir "$test_build" --output-on-failure -j "$(nproc)"

# Fuzz the map file reader in a clang build of its own: the model part, then whole
# files as the editor opens them, then the "WorldObject" bytes of drag and drop. Each
# fuzzer runs a fixed number of times (a few seconds each: every run of the test
# command pays for them on one core; a whole painted file costs some thirty model runs)
# with a fixed seed over the golden map files, the painted maps of the seed program and
# its committed corpus, so every run repeats the last and only a change of the code can
# make it fail; tools/fuzz.sh explores further and adds what it finds to the corpus. A
# finding fails the run; the input that caused it stays in build/fuzz.
fuzz_seed=1
fuzz_inputs=$(mktemp -d)
trap 'rm -rf "$fuzz_inputs"' EXIT
fuzz_repeatably() {
  local fuzzer=$1 runs=$2 folders
  build_fuzzer "$fuzzer"
  mkdir "$fuzz_inputs/$fuzzer" "$fuzz_inputs/$fuzzer/new" "$fuzz_inputs/$fuzzer/golden"
  write_seed_inputs "$fuzzer" "$fuzz_inputs/$fuzzer/golden"
  # libFuzzer adds new inputs to the first folder: a scratch one, never the corpus.
  folders=("$fuzz_inputs/$fuzzer/new" "$fuzz_inputs/$fuzzer/golden")
  if [ -d "$(fuzzer_corpus "$fuzzer")" ]; then
    folders+=("$(fuzzer_corpus "$fuzzer")")
  fi
  if ! run_fuzzer_repeatably "$fuzzer" -seed="$fuzz_seed" -runs="$runs" -artifact_prefix="$fuzz_build/" \
      "${folders[@]}" > "$fuzz_build/$fuzzer.log" 2>&1; then
    tail -n 80 "$fuzz_build/$fuzzer.log"
    echo "The fuzzer $fuzzer failed; its log is $fuzz_build/$fuzzer.log" >&2
    exit 1
  fi
}
map_model_runs=100000
map_file_runs=1500
object_transfer_runs=50000
fuzz_repeatably map_model_fuzz "$map_model_runs"
fuzz_repeatably map_file_fuzz "$map_file_runs"
fuzz_repeatably object_transfer_fuzz "$object_transfer_runs"
# Every case that ran passed, or ctest would have stopped the script; skipped cases
# (those that need a folder to write pictures to) are not counted.
ran=$(cat "$results"/*.xml | sed -n 's/^<testsuites tests="\([0-9]*\)".*/\1/p' | awk '{s += $1} END {print s}')
skipped=$(cat "$results"/*.xml | grep -c 'result="skipped"' || true)
ctest_count=$((ran - skipped))
echo "$((ctest_count + 3)) passed, 0 failed: $ctest_count test cases under ctest and three fuzzers (seed $fuzz_seed;" \
  "$map_model_runs runs of the map model, $map_file_runs of whole map files, $object_transfer_runs of" \
  "object transfer bytes; no finding)"
