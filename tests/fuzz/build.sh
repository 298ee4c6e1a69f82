#!/usr/bin/env bash
# Builds every fuzz target with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# into build-fuzz/ (or $VELMORA_FUZZ_BUILD). The targets are those tests/fuzz/CMakeLists.txt adds;
# their names end up in <build>/tests/fuzz/targets.txt.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${VELMORA_FUZZ_BUILD:-build-fuzz}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DVELMORA_FUZZ=ON -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF >/dev/null
cmake --build "$build" --target velmora_fuzz -j "${VELMORA_FUZZ_JOBS:-$(nproc)}"
