#!/usr/bin/env bash
# Rebuilds the pictures of the ribbon, the split panel, the parameter grid, a text (in the view and
# in the CAD fonts), a sheet of marks, a sheet with its bar schedule, every design's sheet, the
# whole main window, and the save dialog with the question before replacing a file in Chinese, in
# docs/ from our own widgets, under a virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
build=build-release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target ribbon_screenshots grid_screenshot text_view_tests mark_view_tests sheet_view_tests -j "$(nproc)"
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" "$build/ui/ribbon_screenshots" docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" "$build/ui/grid_screenshot" docs/parameter-grid.png
# The stroke font in the view, saved by the test that checks where its glyphs ink; and a text as the
# shape-font reader draws it with the program's CAD fonts above the same text in the view
# (docs/cad-fonts.png), saved by the test that checks that both ink the same places.
VELMORA_DOCS_DIR="$PWD/docs" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" \
  "$build/tests/view/text_view_tests"
# A sheet with every leader, callout, level, slope, hatch and section-cut mark, saved by its view test.
VELMORA_DOCS_DIR="$PWD/docs" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" \
  "$build/tests/annotation/mark_view_tests"
# A sheet frame holding a bar schedule, and the schedule close up, saved by the test that checks them.
VELMORA_DOCS_DIR="$PWD/docs" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" \
  "$build/tests/annotation/sheet_view_tests"
# Every design's default sheet, saved by the test that shows it in the view.
cmake --build "$build" --target design_view_tests -j "$(nproc)"
VELMORA_DOCS_DIR="$PWD/docs" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" \
  "$build/tests/designs/design_view_tests"
# The main window as it starts, saved by the test that checks its start.
cmake --build "$build" --target main_window_tests -j "$(nproc)"
VELMORA_DOCS_DIR="$PWD/docs" QT_QPA_PLATFORM=xcb tools/own_display.sh \
  "$build/tests/ui/main_window_tests" --gtest_filter='MainWindow.StartsMaximisedOnTheColumnAbutmentsSheet'
# The save dialog and the question before a file is replaced, in Chinese, saved by the test that
# checks that the toolkit's words are translated.
cmake --build "$build" --target app_commands_tests -j "$(nproc)"
VELMORA_DOCS_DIR="$PWD/docs" QT_QPA_PLATFORM=xcb tools/own_display.sh \
  "$build/tests/ui/app_commands_tests" --gtest_filter='Commands.TheSaveDialogAndTheQuestionBeforeReplacingSpeakChinese'
