#!/usr/bin/env bash
# Installs what building and testing need, then, with warnings as errors:
# builds the game alone with the test stack hidden from CMake and installs it
# into a staging folder; builds the game, the tests and the benchmarks in
# Release (what a user builds) and runs every test; and builds the game and
# the tests twice more, under AddressSanitizer with
# UndefinedBehaviorSanitizer and under ThreadSanitizer, and runs every test
# in each.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh scripts/debian-packages-play.txt scripts/debian-packages-test.txt

jobs=$(nproc)
configure_and_build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@"
  cmake --build "$dir" -j "$jobs"
}
run_suite() {
  configure_and_build "$@"
  ctest --test-dir "$1" -j "$jobs" --output-on-failure --timeout 300
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

# A configure that looked for GoogleTest or Google Benchmark fails here; as
# nothing looks them up, CMake would call the two settings unused.
configure_and_build build-without-tests --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
rm -rf build-without-tests/staged
DESTDIR="$PWD/build-without-tests/staged" cmake --install build-without-tests
[[ -x build-without-tests/staged/usr/local/bin/night_road ]] ||
  { echo "cmake --install put no night_road into the bin directory" >&2; exit 1; }

run_suite build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DBUILD_BENCHMARKS=ON
run_suite build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=address -DBUILD_TESTING=ON \
  -DBUILD_BENCHMARKS=OFF
run_suite build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=thread -DBUILD_TESTING=ON \
  -DBUILD_BENCHMARKS=OFF
