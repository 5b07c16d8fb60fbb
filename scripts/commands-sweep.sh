#!/usr/bin/env bash
# Every command of the main window with every kind of document and every way out of its window,
# the field left open drawn on from case to case over the whole rotation: the product the CI sweep
# only draws from. FIELDS=all crosses that with every field as well (far longer: about 119,000 cases).
# Long: run it on a quiet machine. SHARDS=n runs that many shares side by side (default 4); extra
# arguments go to the test program (e.g. --gtest_filter='*pTBAdressen*').
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
SHARDS=${SHARDS:-4}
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
pids=()
for ((i = 0; i < SHARDS; i++)); do
  GTEST_TOTAL_SHARDS=$SHARDS GTEST_SHARD_INDEX=$i "$PROGRAM" "$@" >"$LOGS/shard-$i.log" 2>&1 &
  pids+=($!)
done
failed=0
for ((i = 0; i < SHARDS; i++)); do
  if ! wait "${pids[$i]}"; then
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
