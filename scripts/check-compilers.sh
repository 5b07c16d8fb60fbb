#!/usr/bin/env bash
# Builds the fuzz targets with clang, in a build folder of their own: the default build uses the
# default compiler only, and what only clang refuses would otherwise go unseen until someone builds
# the fuzz targets. Run it before each landing; non-zero when the build fails.
#   scripts/check-compilers.sh
# CLANG: the C compiler (default clang-14, the oldest the README names, else clang); its C++
# compiler is the same name with clang++. CHECK_BUILD: the build folder (build-check-<compiler>).
# JOBS: parallel compiles (default: every core). Needs clang and its runtime libraries:
#   apt-get install clang libclang-rt-14-dev
set -euo pipefail
cd "$(dirname "$0")/.."
cc=${CLANG:-$(command -v clang-14 || command -v clang || true)}
[ -n "$cc" ] || { echo "no clang found (apt-get install clang libclang-rt-14-dev)" >&2; exit 2; }
cxx=$(dirname "$(command -v "$cc")")/$(basename "$cc" | sed 's/^clang/clang++/')
build=${CHECK_BUILD:-build-check-$(basename "$cc")}
echo "== $("$cxx" --version | head -n 1) into $build"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DTESSARO_FUZZ=ON
fi
mapfile -t targets < <(ninja -C "$build" -t targets all | grep -o '^fuzz_[a-z0-9]*' | sort -u)
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $build" >&2; exit 1; }
cmake --build "$build" ${JOBS:+-j "$JOBS"} --target "${targets[@]}"
echo "== ${#targets[@]} fuzz targets built with $(basename "$cxx")"
