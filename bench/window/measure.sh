#!/bin/bash
# Processor time and resident memory of the game in its real window, screen
# by screen: the game runs under Xvfb at scale 2, driven by an input script
# on real time, and is sampled from /proc while it sits on each screen.
#   bench/window/measure.sh [BUILD [PROGRAM]]      (make bench-window)
# Prints one line a screen: its share of one core over the sampled seconds
# (all its threads), the share it wanted (time run plus time it waited
# runnable for a core: on a machine busy with other work a program that
# spins gets only its turn, so its use alone understates it), and the
# resident memory (now and at its peak) at the end of them.
set -euo pipefail
BUILD=${1:-build}
PROGRAM=${2:-$BUILD/game/teeline2}
CEDEV=$BUILD/tools/cedev/cedev
if [ -z "${MEASURE_UNDER_XVFB:-}" ]; then
  MEASURE_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$BUILD" "$PROGRAM"
fi
WORK=$(mktemp -d)
# The picture at the start and the end of each sampled span, to check that
# the game was on the screen meant.
SHOTS=$BUILD/bench-window
mkdir -p "$SHOTS"
trap 'rm -rf "$WORK"' EXIT
HZ=$(getconf CLK_TCK)

tap() { echo "at $1 down $2 $3"; echo "at $(($1 + 50)) up $2 $3"; }
# Practice on the first course's third hole: the golf screen is up by 9 s of
# the script's time, later in real time while the hole loads.
practice() { tap 3100 120 309; tap 4000 86 228; tap 4200 190 300; tap 5500 190 300; }
menu_item() { tap "$1" 215 308; tap $(($1 + 300)) 120 $((68 + 22 * $2)); }

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Nanoseconds run and waited runnable, summed over the threads.
demand_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1 + $2} END {printf "%.0f", s}'; }
rss_kb() { awk -v f="$2" '$1 == f":" {print $2}' "/proc/$1/status"; }

# measure NAME FROM_MS TO_MS: runs the script in $WORK/NAME.txt and samples
# the game between the two times (and shots the screen at both).
measure() {
  local name=$1 from=$2 to=$3
  local device=$WORK/device-$name
  { echo "at $from shot $(realpath "$SHOTS")/$name-from.png"; echo "at $((to - 100)) shot $(realpath "$SHOTS")/$name-to.png"; } \
    >>"$WORK/$name.txt"
  "$CEDEV" init --device "$device" >/dev/null
  TEEL_DEVICE=$device TEEL_SCRIPT=$WORK/$name.txt TEEL_SCALE=2 TEEL_HEADLESS= SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    "$PROGRAM" >"$WORK/$name.log" 2>&1 &
  local pid=$!
  sleep "$(echo "$from / 1000" | bc -l)"
  local t0 c0 d0 t1 c1 d1
  t0=$(date +%s%N); c0=$(cpu_ticks $pid); d0=$(demand_ns $pid)
  sleep "$(echo "($to - $from) / 1000" | bc -l)"
  if ! kill -0 $pid 2>/dev/null; then
    echo "$name: the game ended before it was sampled (see $WORK/$name.log)"
    cat "$WORK/$name.log"
    return
  fi
  t1=$(date +%s%N); c1=$(cpu_ticks $pid); d1=$(demand_ns $pid)
  local rss hwm
  rss=$(rss_kb $pid VmRSS); hwm=$(rss_kb $pid VmHWM)
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  local ms=$(( (t1 - t0) / 1000000 ))
  printf "%-16s %5.1f%% of a core (wanted %5.1f%%) over %4.1f s   resident %5.1f MB (peak %5.1f MB)\n" "$name" \
    "$(echo "100 * ($c1 - $c0) * 1000 / $HZ / $ms" | bc -l)" "$(echo "100 * ($d1 - $d0) / 1000000 / $ms" | bc -l)" \
    "$(echo "$ms / 1000" | bc -l)" \
    "$(echo "$rss / 1024" | bc -l)" "$(echo "$hwm / 1024" | bc -l)"
}

echo "at 60000 quit" >"$WORK/title.txt"
{ practice; menu_item 20000 6; echo "at 60000 quit"; } >"$WORK/score-card.txt"
{ practice; menu_item 20000 8; echo "at 60000 quit"; } >"$WORK/pause.txt"
{ practice; echo "at 60000 quit"; } >"$WORK/aiming.txt"
# Arm the swing, start the meter, fix the power and the accuracy (the easy
# swing): the golfer swings at about 25.4 s and the drive, some 70 yards,
# flies from about 25.6 s to 26.4 s. The hole is loaded by 20 s even on a
# busy machine (11 to 16 s here with both cores taken by other work). Taps
# on real time land a frame or two late on a busy machine, so the span
# sampled is the whole swing, from the meter to the ball at rest: every
# frame of it is drawn anew, as in flight.
{ practice; tap 22000 175 305; tap 22300 120 150; tap 23650 120 150; tap 24950 120 150; echo "at 60000 quit"; } \
  >"$WORK/swing-and-flight.txt"

echo "$PROGRAM under Xvfb, scale 2, $(nproc) cores"
[ -z "${MEASURE_SKIP_TITLE:-}" ] && measure title 3000 11000
[ -n "${MEASURE_ONLY_TITLE:-}" ] && exit 0
measure score-card 22000 30000
measure pause 22000 30000
measure aiming 22000 30000
measure swing-and-flight 22000 28000
