#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: first the
# normal build, then the same tests and the soak runs in a sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/format.sh --check

jobs=${BRAKMOOR_JOBS:-$(nproc)}
export XDG_DATA_HOME
XDG_DATA_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 BRAKMOOR_NO_ALERT=1

# The benchmarks are built here even where play.sh configured build/ without them.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRAKMOOR_BENCHMARKS=ON
cmake --build build -j "$jobs"
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRAKMOOR_SANITIZE=ON -DBRAKMOOR_BENCHMARKS=OFF
cmake --build build-sanitize -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
