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
# (valgrind runs the AVX2 kernels, not AVX-512 ones)
run 'RunFiller/bilinear_lit$' FillBilinearLit 'lit bilinear filler'
run 'RunFiller/bilinear$' FillBilinear 'bilinear filler'
run 'BM_Sprite/widest$' BlitBilinearKeyedDepth 'sprite blit'
run 'RunFiller/bilinear_lit_sse2$' FillBilinearLit 'lit bilinear filler, SSE2'
run 'RunFiller/bilinear_sse2$' FillBilinear 'bilinear filler, SSE2'
run 'BM_Sprite/sse2$' BlitBilinearKeyedDepth 'sprite blit, SSE2'
run 'RunFiller/bilinear_lit_plain$' FillBilinearLit 'lit bilinear filler, plain'
run 'RunFiller/bilinear_plain$' FillBilinear 'bilinear filler, plain'
run 'BM_Sprite/plain$' BlitBilinearKeyedDepth 'sprite blit, plain'
for a in course:0/typical:0/spot:0 course:0/typical:1/spot:0 course:0/typical:0/spot:2 course:1/typical:0/spot:1; do
  run "BM_HolePicture/$a/plain:0\$" TimedFrame "hole picture $a"
done
