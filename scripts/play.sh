#!/usr/bin/env bash
# Installs what building and playing need, builds the game alone (Release,
# no tests, no benchmarks) in build-game/ and starts it in its window on the
# current X display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh scripts/debian-packages-play.txt

cmake -S . -B build-game -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF
cmake --build build-game -j "$(nproc)"
exec build-game/app/night_road
