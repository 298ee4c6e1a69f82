#!/usr/bin/env bash
# Runs a command on a virtual X display of its own, so that a test which needs the keyboard focus,
# window activation, the pointer or the root window's properties never shares them with a test
# running beside it. The X server picks a free display number itself (-displayfd), so many of
# these can start at once. VELMORA_PRELOAD becomes the command's LD_PRELOAD (the X server and this
# shell run without it).
#   tools/own_display.sh <command> [arguments...]
set -uo pipefail

dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
cleanup() {
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

for _ in $(seq 1 400); do
  grep -q '^[0-9]' "$dir/display" 2>/dev/null && break
  if ! kill -0 "$xvfb" 2>/dev/null; then
    echo "own_display: the X server did not start" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
  fi
  sleep 0.05
done
number=$(head -n 1 "$dir/display")
if [ -z "$number" ]; then
  echo "own_display: the X server gave no display number" >&2
  exit 1
fi

DISPLAY=":$number" LD_PRELOAD="${VELMORA_PRELOAD:-}" "$@"
