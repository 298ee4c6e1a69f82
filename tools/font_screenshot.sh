#!/usr/bin/env bash
# Rebuilds docs/stroke-font-text.png: a text drawn with the stroke font in the real view, under a
# virtual X display, by the test that checks where its glyphs ink.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
build=build-release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target text_view_tests -j "$(nproc)"
mkdir -p docs
VELMORA_DOCS_DIR="$PWD/docs" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" \
  "$build/tests/view/text_view_tests"
