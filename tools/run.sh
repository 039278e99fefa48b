#!/usr/bin/env bash
# Builds the project (optimised, with debug information) and starts the editor;
# arguments are handed to the editor.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"

build="$root/build/run"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_TESTS=OFF
cmake --build "$build"

# Every configuration but Debug puts the program in the Release folder of the build's
# development layout, beside its settings and the sample data tree.
exec "$build/editor/Release/KorvaneMapEditor" "$@"
