#!/usr/bin/env bash
# Draws every dialog of the editor and each of its pages offscreen, over the sample
# catalogue and a map in four languages, in each interface language (English,
# Russian, German, French), into PNG files of build/dev/dialog-shots (or of the
# build folder given as the first argument), for a person to look at.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-$root/build/dev}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANE_TESTS=ON
fi
cmake --build "$build" --target editor_dialog_shots_test sample_data
shots="$build/dialog-shots"
mkdir -p "$shots"
for language in en ru de fr; do
  QT_QPA_PLATFORM=offscreen KORVANE_DIALOG_SHOTS="$shots" KORVANE_DIALOG_SHOTS_LANGUAGE="$language" \
    ASAN_OPTIONS="detect_leaks=0" "$build/editor/tests/editor_dialog_shots_test" --gtest_brief=1
done
echo "Dialog pictures: $shots"
