#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build for a fixed time, a few at once and niced so the
# machine stays usable, each on a fresh copy of its seeds, and prints what each run did.
#   scripts/fuzz-all.sh [target...]          (default: every fuzz_* target of the build)
# FUZZ_BUILD (build-fuzz), FUZZ_WORK (build-fuzz/fuzz-work), FUZZ_TIME (600 s), FUZZ_JOBS (4),
# FUZZ_RSS (2048 MB), FUZZ_NICE (15), FUZZ_MAX_LEN (65536, the inputs of the text formats);
# FUZZ_TABLE_ONLY=1 prints the table of an earlier run.
# Crashes counts crash-, leak-, timeout- and oom- files; slow, the inputs libFuzzer found slow (10 s).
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
# operator chain thousands of terms long. Binary formats keep libFuzzer's choice.
length_option() {
  case $1 in
    bankzip|pdf|timereply|xls|xlsx|zip) ;;
    *) echo "-max_len=$text_len" ;;
  esac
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
  if [ ! -x "$bin" ]; then
    echo "missing $bin" >"$dir/log"; echo 127 >"$dir/rc"; return
  fi
  # Findings (crash-*, leak-*, timeout-*, oom-*) land in the target's own folder.
  (cd "$dir" && TMPDIR=$dir/tmp QT_QPA_PLATFORM=offscreen \
     nice -n "$niceness" "$bin" -max_total_time="$time" -rss_limit_mb="$rss" $(length_option "$t") corpus >log 2>&1)
  echo $? >"$dir/rc"
  rm -rf "$dir/tmp"
}

table() {
  printf '%-12s %12s %8s %8s %8s %6s %s\n' target executions cov ft crashes slow note
  local t dir status execs cov ft finds slow rc note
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
    rc=$(cat "$dir/rc" 2>/dev/null || echo '-')
    note=""
    [ "$rc" = 0 ] || note="exit $rc, see $dir/log"
    [ "$rc" = '-' ] && note="not run or still running"
    printf '%-12s %12s %8s %8s %8s %6s %s\n' "$t" "${execs:--}" "${cov:--}" "${ft:--}" "$finds" "$slow" "$note"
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
