#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build for a fixed time, a few at once and niced so the
# machine stays usable, each on a fresh copy of its seeds, and prints what each run did.
#   scripts/fuzz-all.sh [target...]          (default: every fuzz_* target of the build)
# FUZZ_BUILD (build-fuzz), FUZZ_WORK (build-fuzz/fuzz-work), FUZZ_TIME (600 s), FUZZ_JOBS (4),
# FUZZ_RSS (2048 MB), FUZZ_NICE (15), FUZZ_MAX_LEN (65536, the inputs of the text formats);
# FUZZ_TABLE_ONLY=1 prints the table of an earlier run.
# Crashes counts crash-, leak-, timeout- and oom- files; slow, the inputs libFuzzer found slow (10 s);
# lim, the length limit libFuzzer mutated to at the end; longest, the longest input the run added to
# the corpus (its seeds not counted).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}
work=${FUZZ_WORK:-$build/fuzz-work}
time=${FUZZ_TIME:-600}
jobs=${FUZZ_JOBS:-4}
rss=${FUZZ_RSS:-2048}
niceness=${FUZZ_NICE:-15}
text_len=${FUZZ_MAX_LEN:-65536}

# Text formats are read at the length of real files (a layout, an index or a bank file runs to tens
# of KB): libFuzzer's default of 4,096 bytes never reaches what only a long text does, such as an
# operator chain thousands of terms long. A longer -max_len alone does not bring long inputs either:
# libFuzzer grows its limit slowly from its longest seed (after 10 minutes the layouts had reached
# 3,897 bytes), so the text formats mutate at the full length from the start (-len_control=0) and
# start from seeds of that length. Binary formats keep libFuzzer's choice.
text_format() {
  case $1 in
    bankzip|pdf|timereply|xls|xlsx|zip) return 1 ;;
    *) return 0 ;;
  esac
}
length_options() {
  if text_format "$1"; then echo "-max_len=$text_len -len_control=0"; fi
}

# Full-length seeds of a text format beside its own: the layouts the program ships (report), and each
# seed repeated up to the length limit, so that even a format with short seeds starts long.
long_seeds() {
  local t=$1 corpus=$2 f name
  text_format "$t" || return 0
  if [ "$t" = report ]; then
    for f in "$root"/resources/Listen/*.lst; do
      [ -f "$f" ] && head -c "$text_len" "$f" >"$corpus/shipped-$(basename "$f")"
    done
  fi
  local size copies i
  for f in "$root/fuzz/corpus/$t"/*; do
    [ -f "$f" ] || continue
    name=$(basename "$f")
    size=$(stat -c %s "$f")
    [ "$size" -gt 0 ] && [ "$size" -lt $((text_len / 4)) ] || continue
    copies=$((text_len / size + 1))
    for ((i = 0; i < copies; i++)); do cat "$f"; done 2>/dev/null | head -c $((text_len - 1)) >"$corpus/long-$name"
  done
}

if [ $# -gt 0 ]; then
  targets=("${@#fuzz_}")
else
  mapfile -t targets < <(ninja -C "$build" -t targets all | grep -o '^fuzz_[a-z0-9]*' | sort -u | sed 's/^fuzz_//')
fi
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $build" >&2; exit 1; }

run_one() {
  local t=$1 dir=$work/$t
  local bin=$build/bin/fuzz/fuzz_$t
  rm -rf "$dir"
  mkdir -p "$dir/corpus" "$dir/tmp"
  [ -d "$root/fuzz/corpus/$t" ] && cp -r "$root/fuzz/corpus/$t/." "$dir/corpus/"
  long_seeds "$t" "$dir/corpus"
  if [ ! -x "$bin" ]; then
    echo "missing $bin" >"$dir/log"; echo 127 >"$dir/rc"; return
  fi
  # Findings (crash-*, leak-*, timeout-*, oom-*) land in the target's own folder.
  (cd "$dir" && TMPDIR=$dir/tmp QT_QPA_PLATFORM=offscreen \
     nice -n "$niceness" "$bin" -max_total_time="$time" -rss_limit_mb="$rss" $(length_options "$t") corpus >log 2>&1)
  echo $? >"$dir/rc"
  rm -rf "$dir/tmp"
}

table() {
  printf '%-12s %12s %8s %8s %8s %6s %7s %8s %s\n' target executions cov ft crashes slow lim longest note
  local t dir status execs cov ft finds slow rc note lim longest
  for t in "${targets[@]}"; do
    dir=$work/$t
    status=$(grep -a -E '^#[0-9]+' "$dir/log" 2>/dev/null | grep -a 'cov:' | tail -n 1)
    execs=$(grep -a -o -E '^Done [0-9]+ runs' "$dir/log" 2>/dev/null | tail -n 1 | grep -o -E '[0-9]+')
    [ -n "$execs" ] || execs=$(printf '%s' "$status" | grep -o -E '^#[0-9]+' | tr -d '#')
    cov=$(printf '%s' "$status" | grep -o -E 'cov: [0-9]+' | grep -o -E '[0-9]+')
    ft=$(printf '%s' "$status" | grep -o -E 'ft: [0-9]+' | grep -o -E '[0-9]+')
    finds=$(find "$dir" -maxdepth 1 \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
              -o -name 'oom-*' \) 2>/dev/null | wc -l)
    slow=$(find "$dir" -maxdepth 1 -name 'slow-unit-*' 2>/dev/null | wc -l)
    [ "$slow" = 0 ] || slow="$slow/$(grep -a -o -E 'Slowest unit: [0-9]+ s' "$dir/log" | tail -n 1 | grep -o -E '[0-9]+')s"
    lim=$(printf '%s' "$status" | grep -o -E 'lim: [0-9]+' | grep -o -E '[0-9]+')
    # The units libFuzzer adds are named by their SHA-1; the seeds keep their names.
    longest=$(find "$dir/corpus" -maxdepth 1 -type f -regextype posix-extended -regex '.*/[0-9a-f]{40}' \
                -printf '%s\n' 2>/dev/null | sort -n | tail -n 1)
    rc=$(cat "$dir/rc" 2>/dev/null || echo '-')
    note=""
    [ "$rc" = 0 ] || note="exit $rc, see $dir/log"
    [ "$rc" = '-' ] && note="not run or still running"
    printf '%-12s %12s %8s %8s %8s %6s %7s %8s %s\n' "$t" "${execs:--}" "${cov:--}" "${ft:--}" "$finds" "$slow" \
      "${lim:--}" "${longest:--}" "$note"
  done
}

if [ "${FUZZ_TABLE_ONLY:-0}" != 1 ]; then
  mkdir -p "$work"
  running=0
  for t in "${targets[@]}"; do
    if [ "$running" -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
    echo "$(date -u +%H:%M:%S) start fuzz_$t" >&2
    run_one "$t" &
    running=$((running + 1))
  done
  wait
fi
table
