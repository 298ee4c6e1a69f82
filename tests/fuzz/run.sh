#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a bounded time: tests/fuzz/run.sh [seconds per target]
# [target...]. A target that names its own time in tests/fuzz/CMakeLists.txt runs for that time.
# Inputs found new are kept in a scratch folder, not in the repository. A target that fails leaves
# its input in <build>/fuzz-failures/; once mended, the input goes into
# tests/fuzz/regressions/<target>/ so that ./test replays it for good.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-45}
shift || true
build=${VELMORA_FUZZ_BUILD:-build-fuzz}
tests/fuzz/build.sh

if [ "$#" -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(cut -d' ' -f1 "$build/tests/fuzz/targets.txt")
fi
failures="$build/fuzz-failures"
mkdir -p "$failures"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=()
own_seconds() { # the time a target's line in targets.txt names, else the general figure
  local line
  line=$(grep -E "^$1( |\$)" "$build/tests/fuzz/targets.txt" || true)
  line=${line#"$1"}
  line=${line// /}
  echo "${line:-$seconds}"
}
for t in "${targets[@]}"; do
  [ -n "$t" ] || continue
  mkdir -p "$scratch/$t"
  corpus=(tests/fuzz/corpus/"$t")
  [ -d tests/fuzz/regressions/"$t" ] && corpus+=(tests/fuzz/regressions/"$t")
  secs=$(own_seconds "$t")
  echo "== fuzz $t for ${secs}s"
  # A target that writes seeds of its own (the template target: every registered design's saved
  # default template) writes them into the scratch corpus.
  export VELMORA_FUZZ_SEEDS="$scratch/$t"
  # -timeout: an input that takes seconds is a hang in a drawing; -rss_limit_mb: a runaway allocation.
  if ! "$build/tests/fuzz/fuzz_$t" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$failures/$t-" "$scratch/$t" "${corpus[@]}" \
      > "$scratch/$t.log" 2>&1; then
    failed+=("$t")
    tail -n 60 "$scratch/$t.log"
  fi
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb):' "$scratch/$t.log" || true
done

if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzz targets that failed: ${failed[*]} (inputs in $failures)"
  exit 1
fi
echo "fuzz targets held: ${targets[*]}"
