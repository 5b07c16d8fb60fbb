#!/usr/bin/env bash
# Generated working days on the demo tenant, as many as asked, each failure shrunk without bound.
#   scripts/generated-walks.sh [-j N] [first-last | s1,s2,...]   seeds (default: 1-20, or $TESSARO_WALK_SEEDS)
#   scripts/generated-walks.sh --replay FILE                      one list of steps, as a failure printed it
# -j N: the seeds shared among N programs at once, each with its log in $LOG_DIR (default
# build/generated-walks); keep N to what the machine spares. TESSARO_WALK_LENGTH: steps of a day
# (default 20); TESSARO_WALK_SHRINK: lists the shrinking may try (default 0: no bound);
# TESSARO_WALK_VERBOSE=1: every day's steps as they ran; BUILD_DIR: the build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
program="${BUILD_DIR:-build}/bin/tests/test_generated_walks"
[ -x "$program" ] || { echo "build first: $program is missing" >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen
export TESSARO_WALK_SHRINK="${TESSARO_WALK_SHRINK:-0}"
if [ "${1:-}" = "--replay" ]; then
  [ -f "${2:-}" ] || { echo "usage: $0 --replay FILE" >&2; exit 2; }
  TESSARO_WALK_REPLAY="$(realpath "$2")" exec "$program" --gtest_filter=GeneratedWalk.ReplayOfTheScript
fi
jobs=1
if [ "${1:-}" = "-j" ]; then
  jobs="${2:?-j needs a number}"
  shift 2
fi
seeds="${1:-${TESSARO_WALK_SEEDS:-1-20}}"
if [ "$jobs" -le 1 ]; then
  TESSARO_WALK_SEEDS="$seeds" exec "$program" --gtest_filter=GeneratedWalk.SeedsOfTheScript
fi
# The seeds one by one, dealt to the programs in turn.
list=()
if [[ "$seeds" == *-* ]]; then
  for ((s = ${seeds%-*}; s <= ${seeds#*-}; ++s)); do list+=("$s"); done
else
  IFS=, read -r -a list <<< "$seeds"
fi
logs="${LOG_DIR:-${BUILD_DIR:-build}/generated-walks}"
mkdir -p "$logs"
pids=()
for ((j = 0; j < jobs; ++j)); do
  mine=()
  for ((i = j; i < ${#list[@]}; i += jobs)); do mine+=("${list[i]}"); done
  [ ${#mine[@]} -gt 0 ] || continue
  part=$(IFS=,; echo "${mine[*]}")
  TESSARO_WALK_SEEDS="$part" "$program" --gtest_filter=GeneratedWalk.SeedsOfTheScript > "$logs/seeds-$j.log" 2>&1 &
  pids+=("$!")
done
failed=0
for ((j = 0; j < ${#pids[@]}; ++j)); do
  if ! wait "${pids[j]}"; then
    failed=1
    echo "failed: $logs/seeds-$j.log" >&2
  fi
done
[ "$failed" -eq 0 ] && echo "every seed of $seeds walked without a fault (logs in $logs)"
exit "$failed"
