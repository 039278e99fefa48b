# Shared by tools/test.sh and tools/fuzz.sh (sourced, with $root set): the test build,
# the clang build of the fuzzers, their seed inputs and how they are run. The fuzzers:
#   map_model_fuzz        the reader of a map file's model part;
#   map_file_fuzz         whole map files as the editor opens them, view data included,
#                         read through the sample catalogue's factories (the first byte
#                         of an input chooses the graphics set: odd for the classic one);
#   object_transfer_fuzz  the "WorldObject" bytes of drag and drop, with the sample
#                         catalogue's views (the first byte of an input chooses the
#                         map's language list).
# The last two find the sample catalogue in the test build, and take their seeds from
# one of its test programs: whole painted maps of both sets and the transfer bytes of
# their objects, as the editor writes them.

test_build="$root/build/test"
fuzz_build="$root/build/fuzz"

# The sanitized build of the tests, which makes the sample data set too.
configure_test_build() {
  # Minimal debug information (line tables) keeps sanitizer reports exact and the build
  # quick on a small machine.
  cmake -S "$root" -B "$test_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DKORVANE_SANITIZE=ON -DKORVANE_TESTS=ON
}

# How the test programs run: headless, every sanitizer finding fatal.
test_environment=(QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
  LSAN_OPTIONS="suppressions=$root/tools/lsan.supp" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1")
seed_program="$test_build/editor/tests/editor_fuzz_seeds_test"

build_fuzzer() {
  # Line tables are all a finding's stack trace needs, and they compile far quicker
  # than full debug information.
  cmake -S "$root" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
    -DCMAKE_CXX_COMPILER=clang++ -DKORVANE_FUZZ=ON -DKORVANE_TESTS=OFF
  cmake --build "$fuzz_build" --target "$1"
}

fuzzer_program() {
  case $1 in
    map_model_fuzz) echo "$fuzz_build/engine/tests/fuzz/map_model_fuzz" ;;
    map_file_fuzz) echo "$fuzz_build/editor/tests/fuzz/map_file_fuzz" ;;
    object_transfer_fuzz) echo "$fuzz_build/editor/tests/fuzz/object_transfer_fuzz" ;;
  esac
}

# The committed inputs of a fuzzer: past findings and inputs worth starting from.
fuzzer_corpus() {
  case $1 in
    map_model_fuzz) echo "$root/engine/tests/fuzz/corpus" ;;
    map_file_fuzz | object_transfer_fuzz) echo "$root/editor/tests/fuzz/corpus/$1" ;;
  esac
}

hex_to_bytes() {
  local byte
  for byte in $(sed 's/#.*//' "$1"); do printf "\\x$byte"; done
}

# Writes the golden map files of the tests, as the fuzzer's inputs, into the folder $2.
write_seed_inputs() {
  local hex
  case $1 in
    map_model_fuzz)
      for hex in "$root"/engine/tests/data/*.map.hex; do
        hex_to_bytes "$hex" > "$2/$(basename "$hex" .hex)"
      done ;;
    map_file_fuzz)
      for hex in "$root"/engine/tests/data/*.map.hex "$root"/editor/tests/data/maps/*.map.hex; do
        { printf '\x00'; hex_to_bytes "$hex"; } > "$2/$(basename "$hex" .hex)"
      done
      write_painted_seeds "$1" "$2" ;;
    object_transfer_fuzz)
      for hex in "$root"/editor/tests/data/transfer/*.bytes.hex; do
        { printf '\x00'; hex_to_bytes "$hex"; } > "$2/$(basename "$hex" .hex)"
      done
      write_painted_seeds "$1" "$2" ;;
  esac
}

# Writes the painted maps or the transfer bytes of the seed program for fuzzer $1 into
# the folder $2.
write_painted_seeds() {
  local seeds
  seeds=$(mktemp -d)
  if ! env "${test_environment[@]}" KORVANE_FUZZ_SEEDS="$seeds" "$seed_program" > "$seeds.log" 2>&1; then
    cat "$seeds.log" >&2
    rm -rf "$seeds" "$seeds.log"
    echo "The seed program $seed_program failed" >&2
    return 1
  fi
  cp "$seeds/$1"/* "$2/"
  rm -rf "$seeds" "$seeds.log"
}

# The whole-file and transfer fuzzers draw pictures with Qt's offscreen platform, whose
# libraries keep what the tests' leak suppressions name.
fuzz_sanitizer_options=(ASAN_OPTIONS="halt_on_error=1:detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  LSAN_OPTIONS="suppressions=$root/tools/lsan.supp" KORVANE_FUZZ_CATALOGUE="$test_build/Data/View/Graphic")

# Runs fuzzer $1 with libFuzzer's arguments. A crash, a sanitizer report, a hang, a
# huge allocation or an unexpected exception is a finding.
run_fuzzer() {
  local program
  program=$(fuzzer_program "$1")
  shift
  env "${fuzz_sanitizer_options[@]}" "$program" -timeout=10 -rss_limit_mb=2048 "$@"
}

# As run_fuzzer, but a run with the same seed takes the same path every time: the
# corpus folders are not reloaded while it runs, Qt's hashing is fixed and, where the
# system allows, so are the addresses (the model hashes object addresses, and the
# coverage that steers the fuzzer follows the hashing).
run_fuzzer_repeatably() {
  local program fixed_addresses=()
  program=$(fuzzer_program "$1")
  shift
  if setarch "$(uname -m)" -R true 2>/dev/null; then
    fixed_addresses=(setarch "$(uname -m)" -R)
  fi
  env QT_HASH_SEED=0 "${fuzz_sanitizer_options[@]}" "${fixed_addresses[@]}" \
    "$program" -timeout=10 -rss_limit_mb=2048 -reload=0 "$@"
}
