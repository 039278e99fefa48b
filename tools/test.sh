#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer and runs them
# headless under ctest. Exits non-zero on any build or test failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"

build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON -DKORVANE_TESTS=ON
cmake --build "$build"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# Fuzz the reader of a map file's model part for a minute, in a clang build of its
# own, seeded with the golden map files. A crash, a sanitizer report, a hang or an
# unexpected exception fails the run; the input that caused it stays in build/fuzz.
hex_to_bytes() {
  local byte
  for byte in $(sed 's/#.*//' "$1"); do printf "\\x$byte"; done
}
fuzz_build="$root/build/fuzz"
cmake -S "$root" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKORVANE_FUZZ=ON -DKORVANE_TESTS=OFF
cmake --build "$fuzz_build" --target map_model_fuzz
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
for hex in "$root"/engine/tests/data/*.map.hex; do
  hex_to_bytes "$hex" > "$corpus/$(basename "$hex" .hex)"
done
# The fuzzer loads no Qt platform plugin, so it needs no leak suppressions.
if ! ASAN_OPTIONS="halt_on_error=1:detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    "$fuzz_build/engine/tests/fuzz/map_model_fuzz" -max_total_time=60 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$fuzz_build/" "$corpus" > "$fuzz_build/fuzz.log" 2>&1; then
  tail -n 80 "$fuzz_build/fuzz.log"
  echo "The map model fuzzer failed; its log is $fuzz_build/fuzz.log" >&2
  exit 1
fi
echo "Map model fuzzer: $(grep -m1 '^Done' "$fuzz_build/fuzz.log"), no finding"

# Then whole map files as the editor opens them, view data included: the first byte
# of an input chooses the stream layout of the view data.
cmake --build "$fuzz_build" --target map_file_fuzz
file_corpus=$(mktemp -d)
trap 'rm -rf "$corpus" "$file_corpus"' EXIT
for hex in "$root"/engine/tests/data/*.map.hex "$root"/editor/tests/data/maps/*.map.hex; do
  { printf '\x00'; hex_to_bytes "$hex"; } > "$file_corpus/$(basename "$hex" .hex)"
done
if ! ASAN_OPTIONS="halt_on_error=1:detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    "$fuzz_build/editor/tests/fuzz/map_file_fuzz" -max_total_time=60 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$fuzz_build/" "$file_corpus" > "$fuzz_build/file_fuzz.log" 2>&1; then
  tail -n 80 "$fuzz_build/file_fuzz.log"
  echo "The map file fuzzer failed; its log is $fuzz_build/file_fuzz.log" >&2
  exit 1
fi
echo "Map file fuzzer: $(grep -m1 '^Done' "$fuzz_build/file_fuzz.log"), no finding"

# Then the "WorldObject" bytes of drag and drop: the first byte of an input chooses the
# map's language list.
cmake --build "$fuzz_build" --target object_transfer_fuzz
transfer_corpus=$(mktemp -d)
trap 'rm -rf "$corpus" "$file_corpus" "$transfer_corpus"' EXIT
for hex in "$root"/editor/tests/data/transfer/*.bytes.hex; do
  { printf '\x00'; hex_to_bytes "$hex"; } > "$transfer_corpus/$(basename "$hex" .hex)"
done
if ! ASAN_OPTIONS="halt_on_error=1:detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    "$fuzz_build/editor/tests/fuzz/object_transfer_fuzz" -max_total_time=60 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$fuzz_build/" "$transfer_corpus" > "$fuzz_build/transfer_fuzz.log" 2>&1; then
  tail -n 80 "$fuzz_build/transfer_fuzz.log"
  echo "The object transfer fuzzer failed; its log is $fuzz_build/transfer_fuzz.log" >&2
  exit 1
fi
echo "Object transfer fuzzer: $(grep -m1 '^Done' "$fuzz_build/transfer_fuzz.log"), no finding"
