#!/usr/bin/env bash
# Processor time of a window program at rest under a private Xvfb: utime +
# stime from /proc/<pid>/stat over a stretch of seconds, as a percentage of
# one core, and with --threads each thread's share from /proc/<pid>/task.
#
# Usage: window_cpu.sh [--key] [--size WxH] [--seconds N] [--threads] [PROGRAM]
#   --key        press a key first (after the introduction: at the prompt)
#   --size WxH   resize the window to this size first (it stays 640x480
#                otherwise); the Xvfb screen is made large enough to hold it
#   --seconds N  how long to measure (10)
#   --threads    also print the share of each thread that ran (the first
#                listed, the process id, is the window thread)
#   PROGRAM      the program (build/app/night_road); its window must be the
#                only one on the display
set -euo pipefail
cd "$(dirname "$0")/../.."
press_key=false
per_thread=false
seconds=10
size=
program=build/app/night_road
while (($#)); do
  case $1 in
    --key) press_key=true ;;
    --size) size=$2; shift ;;
    --seconds) seconds=$2; shift ;;
    --threads) per_thread=true ;;
    *) program=$1 ;;
  esac
  shift
done
if [[ -n $size ]]; then
  width=${size%x*}
  height=${size#*x}
  xvfb_screen="$((width > 1024 ? width : 1024))x$((height > 768 ? height : 768))"
fi
source bench/window_bench/window_xvfb.sh

"$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '.')
xdotool windowmove "$window" 0 0 windowfocus "$window"
[[ -z $size ]] || xdotool windowsize "$window" "$width" "$height"
if $press_key; then
  sleep 1
  xdotool key k
fi
sleep 1  # past the start and the first frames

# utime and stime (fields 14 and 15) of a stat file, after the name in parentheses.
cpu_ticks() {
  local fields
  read -r -a fields < <(sed 's/.*) //' "$1")
  echo $((fields[11] + fields[12]))
}
# One line per thread: its id, ticks so far and name.
thread_ticks() {
  local task
  for task in /proc/"$pid"/task/*; do
    echo "${task##*/} $(cpu_ticks "$task/stat") $(tr ' ' _ <"$task/comm")"
  done
}
before=$(cpu_ticks "/proc/$pid/stat")
threads_before=$(thread_ticks)
sleep "$seconds"
after=$(cpu_ticks "/proc/$pid/stat")
threads_after=$(thread_ticks)
kill "$pid"
wait "$pid" 2>/dev/null || true

ticks_per_second=$(getconf CLK_TCK)
where=$($press_key && echo "after a key" || echo "at the start")
where+="${size:+, $size}"
awk -v ticks=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" \
  -v p="$program" -v w="$where" \
  'BEGIN { printf "%s, %s: %.2f%% of a core over %d s\n", p, w, 100 * ticks / hz / s, s }'
if $per_thread; then
  join <(sort <<<"$threads_before") <(sort <<<"$threads_after") | sort -n |
    awk -v hz="$ticks_per_second" -v s="$seconds" \
      '$4 > $2 { printf "  thread %s (%s): %.2f%%\n", $1, $3, 100 * ($4 - $2) / hz / s }'
fi
