#!/usr/bin/env bash
# Runs the libFuzzer programs of a fuzz build, or minimises what they found.
#
#   fuzz/campaign.sh run   BUILD SECONDS JOBS [RUNS] [NAME-REGEX]
#   fuzz/campaign.sh merge BUILD [NAME-REGEX]
#
# run: each program fuzzes for SECONDS (or RUNS executions, whichever comes
# first), JOBS at a time, growing BUILD/fuzz-corpus/<name>/ from its seeds;
# logs go to BUILD/fuzz-logs/, crashes, hangs and leaks to BUILD/fuzz-findings/.
# A summary line per program gives executions, coverage edges and findings.
# merge: minimises each grown corpus with -merge=1 into corpus_<name>/
# beside the program's sources (the committed corpus the tests start from),
# leaving out what the checked-in seeds already hold, inputs over 16 KB,
# and (past 300 inputs) those that only add hit counts.
set -euo pipefail
mode=$1 build=$2
src=$(cd "$(dirname "$0")/.." && pwd)

programs() {  # every libFuzzer program, by name order
  find "$build/fuzz" -path '*/seeds_*' -prune -o -type f -perm -u+x -name 'fuzz_*' -print |
    grep -E "/[^/]*${1:-}[^/]*$" | sort
}

run_one() {  # build seconds runs program
  local b=$1 secs=$2 runs=$3 p=$4 n flags
  n=$(basename "$p")
  # Options of the program's own (teel_add_fuzz FLAGS), such as -max_len.
  read -r -a flags <"$p.flags" 2>/dev/null || flags=()
  mkdir -p "$b/fuzz-corpus/$n" "$b/fuzz-logs" "$b/fuzz-findings"
  # The bounded timeout and memory make hangs and runaway allocations
  # findings, not stalls of the whole campaign.
  "$p" -max_total_time="$secs" -runs="$runs" -timeout=10 -rss_limit_mb=2048 "${flags[@]}" \
       -print_final_stats=1 -artifact_prefix="$b/fuzz-findings/$n-" \
       "$b/fuzz-corpus/$n" "$(dirname "$p")/seeds_$n" >"$b/fuzz-logs/$n.log" 2>&1 || true
  summary "$b" "$n"
}

summary() {  # build name
  local log=$1/fuzz-logs/$2.log execs edges found
  execs=$(grep -o 'number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
  edges=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
  found=$(ls "$1/fuzz-findings" 2>/dev/null | grep -c "^$2-" || true)
  printf '%-32s execs %10s  edges %6s  findings %s\n' "$2" "${execs:-?}" "${edges:-?}" "$found"
}

case $mode in
  run)
    secs=$3 jobs=$4 runs=${5:--1}
    export -f run_one summary
    programs "${6:-}" | xargs -r -P "$jobs" -I{} bash -c 'run_one "$@"' _ "$build" "$secs" "$runs" {}
    if ls "$build/fuzz-findings" 2>/dev/null | grep -q .; then
      echo "findings in $build/fuzz-findings:"; ls "$build/fuzz-findings"; exit 1
    fi ;;
  merge)
    for p in $(programs "${3:-}"); do
      n=$(basename "$p")
      rel=$(dirname "${p#"$build"/}")
      out=$src/$rel/corpus_$n tmp=$build/fuzz-merge/$n
      [ -d "$build/fuzz-corpus/$n" ] || continue
      rm -rf "$tmp" && mkdir -p "$tmp" "$out"
      "$p" -merge=1 "$tmp" "$out" "$build/fuzz-corpus/$n" >"$build/fuzz-logs/$n.merge.log" 2>&1
      # Hit counts keep an input for every new count of a loop; when that
      # gives more than a few hundred, new edges alone choose them.
      if [ "$(ls "$tmp" | wc -l)" -gt 300 ]; then
        rm -rf "$tmp" && mkdir -p "$tmp"
        "$p" -merge=1 -use_counters=0 "$tmp" "$out" "$build/fuzz-corpus/$n" >>"$build/fuzz-logs/$n.merge.log" 2>&1
      fi
      # Inputs equal to a checked-in seed are run anyway; keep one copy.
      for s in "$(dirname "$p")/seeds_$n"/*; do
        [ -f "$s" ] && [ ! -f "$out/$(basename "$s")" ] && rm -f "$tmp/$(sha1sum <"$s" | cut -c1-40)"
      done
      # Large inputs stay out: the seeds hold the large cases, and every
      # committed input runs in each `make test`.
      find "$tmp" -type f -size +16k -delete
      rm -rf "$out" && mkdir -p "$out" && cp "$tmp"/* "$out"/ 2>/dev/null || true
      echo "$n: $(ls "$out" | wc -l) files, $(du -sk "$out" | cut -f1) KiB in ${out#"$src"/}"
    done ;;
  *) echo "usage: $0 run|merge BUILD ..." >&2; exit 2 ;;
esac
