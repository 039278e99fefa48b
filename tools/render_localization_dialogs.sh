#!/usr/bin/env bash
# Renders the localisation dialogs offscreen to PNG files, to look at them: the
# language chooser, machine translation done and failed, and the translations window
# of a text in three languages. Usage: tools/render_localization_dialogs.sh [FOLDER]
# (default build/shots/localization).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="${1:-$root/build/shots/localization}"
build="$root/build/shots"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_TESTS=OFF > /dev/null
cmake --build "$build" --target localization_dialog_shots
QT_QPA_PLATFORM=offscreen "$build/tools/dialog_shots/localization_dialog_shots" "$out"
