#!/usr/bin/env bash
# Builds the project (optimised, with debug information) and starts the editor;
# arguments are handed to the editor.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"

build="$root/build/run"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_TESTS=OFF
cmake --build "$build"

editor="$build/editor/KorvaneMapEditor"
if [ ! -x "$editor" ]; then
  echo "Built the libraries; the editor program is not part of the build yet."
  exit 0
fi
exec "$editor" "$@"
