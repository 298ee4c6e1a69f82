#!/usr/bin/env bash
# Rebuilds the pictures of the ribbon, the split panel and the parameter grid in docs/ from our own
# widgets, under a virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
build=build-release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target ribbon_screenshots grid_screenshot -j "$(nproc)"
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" "$build/ui/ribbon_screenshots" docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" "$build/ui/grid_screenshot" docs/parameter-grid.png
