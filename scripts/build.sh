#!/usr/bin/env bash
# Configures (once) and builds into build/ with Ninja. Extra arguments go to the configure step;
# JOBS=N limits the parallel compiles (a shared or small machine), else Ninja takes every core.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja "$@"
fi
cmake --build "$BUILD_DIR" ${JOBS:+-j "$JOBS"}
