#!/usr/bin/env bash
# Generated working days on the demo tenant, as many as asked, each failure shrunk without bound.
#   scripts/generated-walks.sh [first-last | s1,s2,...]      seeds (default: 1-20, or $TESSARO_WALK_SEEDS)
#   scripts/generated-walks.sh --replay FILE                 one list of steps, as a failure printed it
# TESSARO_WALK_LENGTH: steps of a day (default 20); TESSARO_WALK_SHRINK: lists the shrinking may try
# (default 0: no bound); BUILD_DIR: the build folder (default build).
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
export TESSARO_WALK_SEEDS="${1:-${TESSARO_WALK_SEEDS:-1-20}}"
exec "$program" --gtest_filter=GeneratedWalk.SeedsOfTheScript
