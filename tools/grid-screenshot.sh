#!/usr/bin/env bash
# Rebuilds the picture of the parameter grid in docs/ from our own control under a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --target grid_screenshot
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" build-release/tests/ui/grid_screenshot docs/parameter-grid.png
echo "docs/parameter-grid.png"
