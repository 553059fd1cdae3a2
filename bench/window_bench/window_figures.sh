#!/usr/bin/env bash
# The window figures, each beside a bare freeglut window in the same run:
# time from start to the first frame on screen and peak memory (VmHWM,
# medians of 5 rounds), then processor time at rest and, for the program,
# at the prompt, each thread's share beside the total, and the program at
# the prompt at window sizes from half the page to a 4K screen.
#
# Usage: window_figures.sh [BUILD_DIR]   (build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
cmake --build "$build" -j "$(nproc)" --target night_road window_bare window_start >/dev/null

(
  source bench/window_bench/window_xvfb.sh
  "$build/bench/window_bench/window_start" 5 "$build/app/night_road" \
    "$build/bench/window_bench/window_bare"
)
bash bench/window_bench/window_cpu.sh --threads "$build/app/night_road"
bash bench/window_bench/window_cpu.sh --threads --key "$build/app/night_road"
bash bench/window_bench/window_cpu.sh "$build/bench/window_bench/window_bare"
for size in 320x240 640x480 1280x960 1920x1080 3840x2160; do
  bash bench/window_bench/window_cpu.sh --key --size "$size" "$build/app/night_road"
done
