#!/usr/bin/env bash
# Writes a contact sheet of the sample data set, to judge its style at a glance:
# every object view per player colour, the terrain sheets and the stream pieces.
# Usage: tools/contact_sheet.sh [BUILD_DIR] [OUTPUT_PNG]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/dev}
output=${2:-$root/build/contact_sheet.png}
cmake --build "$build" --target korvane_sample_data
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen \
  "$build/tools/sample_data/korvane_sample_data" --contact-sheet "$output"
echo "Contact sheet: $output"
