#!/bin/bash
# Instructions per call (valgrind callgrind) of the lit bilinear and bilinear
# fillers, the sprite blit and four real-hole pictures: repeatable where
# timings are not (a loaded machine). Usage: count_instructions.sh BUILD_DIR
set -u
B=${1:-build}
run() {  # benchmark filter, function to count, label
  local out ir it
  out=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "--toggle-collect=*$2*" \
    "$B/bench/render/bench_render" --benchmark_filter="$1" --benchmark_min_time=0.001 2>&1)
  ir=$(echo "$out" | grep Collected | awk '{print $4}' | tr -d ,)
  it=$(echo "$out" | grep -E '^(RunFiller|BM_)' | awk '{print $6}' | head -1)
  echo "$3: $((ir / it)) instructions a call ($it calls)"
}
run 'RunFiller/bilinear_lit$' FillBilinearLit 'lit bilinear filler'
run 'RunFiller/bilinear$' FillBilinear 'bilinear filler'
run 'BM_Sprite' BlitBilinearKeyedDepth 'sprite blit'
for a in course:0/typical:0/spot:0 course:0/typical:1/spot:0 course:0/typical:0/spot:2 course:1/typical:0/spot:1; do
  run "BM_HolePicture/$a/plain:0\$" TimedFrame "hole picture $a"
done
