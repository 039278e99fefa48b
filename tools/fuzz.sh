#!/usr/bin/env bash
# Fuzzes for the given number of seconds (default 600) with a fresh seed, starting
# from the golden inputs and the fuzzer's corpus: map_model_fuzz (the default, the
# reader of a map file's model part; corpus engine/tests/fuzz/corpus), map_file_fuzz
# (whole map files as the editor opens them) or object_transfer_fuzz (the "WorldObject"
# bytes of drag and drop), whose corpora are in editor/tests/fuzz/corpus. New
# inputs that reach code the corpus does not are merged into it, and every finding is
# copied into it, so that tools/test.sh repeats them from then on: commit what it adds
# (after fixing the code for a finding).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
duration=${1:-600}
fuzzer=${2:-map_model_fuzz}
if ! [[ "$duration" =~ ^[1-9][0-9]*$ ]] || ! [[ "$fuzzer" =~ ^(map_model_fuzz|map_file_fuzz|object_transfer_fuzz)$ ]]; then
  echo "usage: tools/fuzz.sh [seconds] [map_model_fuzz|map_file_fuzz|object_transfer_fuzz]" >&2
  exit 2
fi
"$root/tools/install-deps.sh"
source "$root/tools/fuzz_common.sh"
if [ "$fuzzer" != map_model_fuzz ]; then
  # The sample catalogue and the seed program of the test build.
  configure_test_build
  cmake --build "$test_build" --target "$(basename "$seed_program")"
fi
build_fuzzer "$fuzzer"
corpus=$(fuzzer_corpus "$fuzzer")
mkdir -p "$corpus"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/new" "$work/golden" "$work/findings"
write_seed_inputs "$fuzzer" "$work/golden"

status=0
run_fuzzer "$fuzzer" -max_total_time="$duration" -artifact_prefix="$work/findings/" \
  "$work/new" "$work/golden" "$corpus" > "$work/fuzz.log" 2>&1 || status=$?
before=$(ls "$corpus" | wc -l)
run_fuzzer "$fuzzer" -merge=1 "$corpus" "$work/new" > "$work/merge.log" 2>&1
echo "Corpus $corpus: $(( $(ls "$corpus" | wc -l) - before )) new inputs that reach new code"

# libFuzzer keeps an input that ran longer than its slow-unit limit (10 s) beside the
# findings, and on a loaded machine a harmless input may take that long: such an input
# is a finding only when, run again alone, it fails or runs into the timeout. One that
# passes is named and kept in the fuzz build, not in the corpus.
findings=()
for artifact in "$work/findings"/*; do
  [ -e "$artifact" ] || continue
  name=$(basename "$artifact")
  if [[ "$name" == slow-unit-* ]]; then
    if run_fuzzer "$fuzzer" "$artifact" > "$work/alone.log" 2>&1; then
      cp "$artifact" "$fuzz_build/$fuzzer-$name"
      took=$(sed -n 's/^Executed .* in \([0-9]*\) ms$/\1/p' "$work/alone.log")
      echo "Slow input, not a fault: run alone it passes${took:+ in $took ms} (kept as $fuzz_build/$fuzzer-$name)"
      continue
    fi
    cat "$work/alone.log" >> "$work/fuzz.log"
  fi
  findings+=("$artifact")
done
if [ "${#findings[@]}" -gt 0 ]; then
  cp "$work/fuzz.log" "$fuzz_build/$fuzzer-finding.log"
  for finding in "${findings[@]}"; do
    cp "$finding" "$corpus/"
    echo "Finding: $corpus/$(basename "$finding")"
  done
  echo "The fuzzer found a fault (log: $fuzz_build/$fuzzer-finding.log); fix it until tools/test.sh passes." >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  tail -n 40 "$work/fuzz.log" >&2
  exit "$status"
fi
echo "$fuzzer: $(grep -m1 '^Done' "$work/fuzz.log"), no finding"
