#!/usr/bin/env bash
# Every command of the main window with every kind of document and every way out of its window,
# the field left open drawn on from case to case over the whole rotation: the product the CI sweep
# only draws from. FIELDS=all crosses that with every field as well (far longer: about 162,000 cases,
# most of them skipped before any document opens: a tab's command in a kind of document that does
# not show it, a field past its tab's own). Long: run it on a quiet machine. SHARDS=n splits the
# cases into that many shares (default 4), JOBS=n runs at most that many of them side by side
# (default SHARDS): each share's program grows with the cases it runs, so many small shares a few at
# a time keep the memory low. DONE=file leaves out the cases named there, one a line (a run taken
# up again). Extra arguments go to the test program (e.g. --gtest_filter='*pTBAdressen*').
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
SHARDS=${SHARDS:-4}
JOBS=${JOBS:-$SHARDS}
[ -n "${DONE:-}" ] && export COMMANDS_SWEEP_DONE=$(realpath "$DONE")
PROGRAM="$BUILD_DIR/bin/tests/test_wiring_commands"
[ -x "$PROGRAM" ] || { echo "build $PROGRAM first (scripts/build.sh)" >&2; exit 2; }
LOGS=$(mktemp -d)
# Every case lays a tenant down: in memory where the machine has a memory file system, so that the
# shards wait on no disk. A passed case's folders go with it.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  TMPDIR=$(mktemp -d /dev/shm/tessaro-sweep-XXXXXX)
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
COMMANDS_SWEEP_FULL=1
[ "${FIELDS:-}" = all ] && COMMANDS_SWEEP_FULL=fields
export COMMANDS_SWEEP_FULL QT_QPA_PLATFORM=offscreen
started=$(date +%s)
# Each share's exit code in a file of its own, so that a share is waited for in any order.
run_share() {
  GTEST_TOTAL_SHARDS=$SHARDS GTEST_SHARD_INDEX=$1 "$PROGRAM" "${@:2}" >"$LOGS/shard-$1.log" 2>&1
  echo $? >"$LOGS/shard-$1.rc"
}
for ((i = 0; i < SHARDS; i++)); do
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n; done
  run_share "$i" "$@" &
done
wait
failed=0
for ((i = 0; i < SHARDS; i++)); do
  if [ "$(cat "$LOGS/shard-$i.rc" 2>/dev/null)" != 0 ]; then
    failed=1
    echo "shard $i failed:"
    grep -E '^\[  FAILED  \]|Failure|Expected|Which is|Value of|changed by the command|^  [A-Za-z_]+[/:]' "$LOGS/shard-$i.log" | head -200
  fi
done
echo "$(grep -h '^\[       OK \] .* ms)$' "$LOGS"/shard-*.log | wc -l) passed," \
  "$(grep -h '^\[  FAILED  \] .* ms)$' "$LOGS"/shard-*.log | wc -l) failed," \
  "$(grep -h '^\[  SKIPPED \] .* ms)$' "$LOGS"/shard-*.log | wc -l) skipped in $(($(date +%s) - started)) s"
echo "logs in $LOGS"
exit $failed
