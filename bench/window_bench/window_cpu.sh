#!/usr/bin/env bash
# Processor time of a window program at rest under a private Xvfb: utime +
# stime from /proc/<pid>/stat over a stretch of seconds, as a percentage of
# one core.
#
# Usage: window_cpu.sh [--key] [--seconds N] [PROGRAM]
#   --key        press a key first (after the introduction: at the prompt)
#   --seconds N  how long to measure (10)
#   PROGRAM      the program (build/app/night_road); its window must be the
#                only one on the display
set -euo pipefail
cd "$(dirname "$0")/../.."
press_key=false
seconds=10
program=build/app/night_road
while (($#)); do
  case $1 in
    --key) press_key=true ;;
    --seconds) seconds=$2; shift ;;
    *) program=$1 ;;
  esac
  shift
done
source bench/window_bench/window_xvfb.sh

"$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '.')
xdotool windowmove "$window" 0 0 windowfocus "$window"
if $press_key; then
  sleep 1
  xdotool key k
fi
sleep 1  # past the start and the first frames

cpu_ticks() {
  local fields
  read -r -a fields < <(sed 's/.*) //' "/proc/$pid/stat")
  echo $((fields[11] + fields[12]))  # utime and stime, fields 14 and 15
}
before=$(cpu_ticks)
sleep "$seconds"
after=$(cpu_ticks)
kill "$pid"
wait "$pid" 2>/dev/null || true

ticks_per_second=$(getconf CLK_TCK)
where=$($press_key && echo "after a key" || echo "at the start")
awk -v ticks=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" \
  -v p="$program" -v w="$where" \
  'BEGIN { printf "%s, %s: %.2f%% of a core over %d s\n", p, w, 100 * ticks / hz / s, s }'
