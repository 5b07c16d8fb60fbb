#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build for a fixed time, a few at once and niced so the
# machine stays usable, each on a fresh copy of its seeds, and prints what each run did.
#   scripts/fuzz-all.sh [target...]          (default: every fuzz_* target of the build)
# FUZZ_BUILD (build-fuzz), FUZZ_WORK (build-fuzz/fuzz-work), FUZZ_TIME (600 s a target), FUZZ_JOBS (4),
# FUZZ_RSS (2048 MB), FUZZ_NICE (15), FUZZ_MAX_LEN (65536, the inputs of the text formats),
# FUZZ_FULL_SHARE (50, the percent of a text format's time run at the full length);
# FUZZ_TABLE_ONLY=1 prints the table of an earlier run.
# The table: runs, the executions under libFuzzer's own length control, and runs.full, those at the
# full length (text formats); cov.lc, the coverage at the end of the first, and cov and ft at the end
# of the target's last run; crashes counts crash-, leak-, timeout- and oom- files; slow, the inputs
# libFuzzer found slow (10 s); lim.lc, the length limit libFuzzer's own control reached; longest, the
# longest input the runs added to the corpus (its seeds not counted).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}
work=${FUZZ_WORK:-$build/fuzz-work}
time=${FUZZ_TIME:-600}
jobs=${FUZZ_JOBS:-4}
rss=${FUZZ_RSS:-2048}
niceness=${FUZZ_NICE:-15}
text_len=${FUZZ_MAX_LEN:-65536}
full_share=${FUZZ_FULL_SHARE:-50}

# Text formats are read at the length of real files (a layout, an index or a bank file runs to tens
# of KB): libFuzzer's default of 4,096 bytes never reaches what only a long text does, such as an
# operator chain thousands of terms long. A longer -max_len alone does not bring long inputs either:
# libFuzzer grows its limit slowly from its longest seed (after 10 minutes the layouts had reached
# 3,897 bytes). Mutating at the full length from the start (-len_control=0) brings them, but the slow
# readers then run 40 to 200 times fewer inputs and some reach less code in the same time. So a text
# format's time is split: first libFuzzer's own length control on the format's seeds (many short
# inputs, most of the branches), then, on that corpus and seeds of the full length, the full-length
# runs (FUZZ_FULL_SHARE percent of the time). Binary formats keep libFuzzer's choice all the time.
text_format() {
  case $1 in
    bankzip|pdf|timereply|xls|xlsx|zip) return 1 ;;
    *) return 0 ;;
  esac
}

# The file repeated up to the length, sixteenfold at each step: a handful of processes per seed
# however short it is (one process per copy took 17 minutes for the formula seeds).
repeat_to() {
  local from=$1 size=$2 len=$3 out=$4 a=$4.a b=$4.b swap
  cp "$from" "$a"
  while [ "$size" -lt "$len" ]; do
    cat "$a" "$a" "$a" "$a" "$a" "$a" "$a" "$a" "$a" "$a" "$a" "$a" "$a" "$a" "$a" "$a" >"$b"
    swap=$a a=$b b=$swap size=$((size * 16))
  done
  head -c "$len" "$a" >"$out"
  rm -f "$a" "$b"
}

# Full-length seeds of a text format beside its own: the layouts the program ships (report), and each
# seed repeated up to the length limit, so that even a format with short seeds starts long.
long_seeds() {
  local t=$1 corpus=$2 f size
  if [ "$t" = report ]; then
    for f in "$root"/resources/Listen/*.lst; do
      [ -f "$f" ] && head -c "$text_len" "$f" >"$corpus/shipped-$(basename "$f")"
    done
  fi
  for f in "$root/fuzz/corpus/$t"/*; do
    [ -f "$f" ] || continue
    size=$(stat -c %s "$f")
    [ "$size" -gt 0 ] && [ "$size" -lt $((text_len / 4)) ] || continue
    repeat_to "$f" "$size" $((text_len - 1)) "$corpus/long-$(basename "$f")"
  done
}

if [ $# -gt 0 ]; then
  targets=("${@#fuzz_}")
else
  mapfile -t targets < <(ninja -C "$build" -t targets all | grep -o '^fuzz_[a-z0-9]*' | sort -u | sed 's/^fuzz_//')
fi
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $build" >&2; exit 1; }

# One run of the target on its corpus: seconds, the log's name, then libFuzzer's options.
fuzz() {
  local t=$1 dir=$2 seconds=$3 log=$4
  shift 4
  # Findings (crash-*, leak-*, timeout-*, oom-*) land in the target's own folder.
  (cd "$dir" && TMPDIR=$dir/tmp QT_QPA_PLATFORM=offscreen \
     nice -n "$niceness" "$build/bin/fuzz/fuzz_$t" -max_total_time="$seconds" -rss_limit_mb="$rss" "$@" corpus \
     >"$log" 2>&1)
}

run_one() {
  local t=$1 dir=$work/$t
  local bin=$build/bin/fuzz/fuzz_$t
  rm -rf "$dir"
  mkdir -p "$dir/corpus" "$dir/tmp"
  [ -d "$root/fuzz/corpus/$t" ] && cp -r "$root/fuzz/corpus/$t/." "$dir/corpus/"
  if [ ! -x "$bin" ]; then
    echo "missing $bin" >"$dir/log.default"; echo 127 >"$dir/rc"; return
  fi
  local full=0 rc=0 step=0
  text_format "$t" && full=$((time * full_share / 100))
  [ "$full" -ge "$time" ] && full=$((time - 1))
  fuzz "$t" "$dir" $((time - full)) log.default || rc=$?
  if [ "$full" -gt 0 ]; then
    long_seeds "$t" "$dir/corpus"
    fuzz "$t" "$dir" "$full" log.full -max_len="$text_len" -len_control=0 || step=$?
    [ "$rc" != 0 ] || rc=$step
  fi
  echo "$rc" >"$dir/rc"
  rm -rf "$dir/tmp"
}

# What one run's log says: its executions, and its last status line's cov, ft and lim.
runs() { grep -a -o -E '^Done [0-9]+ runs' "$1" 2>/dev/null | tail -n 1 | grep -o -E '[0-9]+' ||
         status "$1" | grep -o -E '^#[0-9]+' | tr -d '#'; }
status() { grep -a -E '^#[0-9]+' "$1" 2>/dev/null | grep -a 'cov:' | tail -n 1; }
field() { status "$1" | grep -o -E "$2: [0-9]+" | grep -o -E '[0-9]+'; }

table() {
  printf '%-12s %11s %11s %7s %7s %7s %7s %6s %6s %7s %s\n' \
    target runs runs.full cov.lc cov ft crashes slow lim.lc longest note
  local t dir last finds slow rc note longest full
  for t in "${targets[@]}"; do
    dir=$work/$t
    last=$dir/log.default full=-
    if [ -f "$dir/log.full" ]; then last=$dir/log.full; full=$(runs "$last"); fi
    finds=$(find "$dir" -maxdepth 1 \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
              -o -name 'oom-*' \) 2>/dev/null | wc -l)
    slow=$(find "$dir" -maxdepth 1 -name 'slow-unit-*' 2>/dev/null | wc -l)
    [ "$slow" = 0 ] || slow="$slow/$(cat "$dir"/log.* | grep -a -o -E 'Slowest unit: [0-9]+ s' | tail -n 1 |
                                     grep -o -E '[0-9]+')s"
    # The units libFuzzer adds are named by their SHA-1; the seeds keep their names.
    longest=$(find "$dir/corpus" -maxdepth 1 -type f -regextype posix-extended -regex '.*/[0-9a-f]{40}' \
                -printf '%s\n' 2>/dev/null | sort -n | tail -n 1)
    rc=$(cat "$dir/rc" 2>/dev/null || echo '-')
    note=""
    [ "$rc" = 0 ] || note="exit $rc, see $dir/log.*"
    [ "$rc" = '-' ] && note="not run or still running"
    printf '%-12s %11s %11s %7s %7s %7s %7s %6s %6s %7s %s\n' "$t" "$(runs "$dir/log.default")" "${full:--}" \
      "$(field "$dir/log.default" cov)" "$(field "$last" cov)" "$(field "$last" ft)" "$finds" "$slow" \
      "$(field "$dir/log.default" lim)" "${longest:--}" "$note"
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
