#!/usr/bin/env bash
# Installs what the game needs, builds it in build/ and starts it in its
# window on the current X display.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target night_road
exec build/app/night_road "$@"
