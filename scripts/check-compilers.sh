#!/usr/bin/env bash
# Builds every fuzz target with each compiler the README names, before each landing: with clang as
# libFuzzer binaries, in a build folder of their own, and with the default compiler (gcc) as the
# corpus runners of the default build. CI builds with the default compiler only, and what only clang
# refuses (or only gcc) would otherwise go unseen until someone builds the fuzz targets. Prints each
# compiler's time; non-zero when a build fails.
#   scripts/check-compilers.sh
# CLANG: the C compiler (default clang-14, the oldest the README names, else clang); its C++
# compiler is the same name with clang++. CHECK_BUILD: the clang build folder
# (build-check-<compiler>). BUILD_DIR: the default build's folder (build). JOBS: parallel compiles
# (default: every core). Needs clang and its runtime libraries:
#   apt-get install clang libclang-rt-14-dev
set -euo pipefail
cd "$(dirname "$0")/.."
cc=${CLANG:-$(command -v clang-14 || command -v clang || true)}
[ -n "$cc" ] || { echo "no clang found (apt-get install clang libclang-rt-14-dev)" >&2; exit 2; }
cxx=$(dirname "$(command -v "$cc")")/$(basename "$cc" | sed 's/^clang/clang++/')
build=${CHECK_BUILD:-build-check-$(basename "$cc")}
default_build=${BUILD_DIR:-build}

# The fuzz targets a configured build folder knows.
fuzz_targets() { ninja -C "$1" -t targets all | grep -o '^fuzz_[a-z0-9]*' | sort -u; }

# Configures the folder once (the rest of the arguments go to cmake), then builds its fuzz targets.
build_fuzz() {
  local dir=$1 name=$2 started=$SECONDS targets
  shift 2
  [ -f "$dir/build.ninja" ] || cmake -S . -B "$dir" -G Ninja "$@"
  mapfile -t targets < <(fuzz_targets "$dir")
  [ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $dir" >&2; return 1; }
  cmake --build "$dir" ${JOBS:+-j "$JOBS"} --target "${targets[@]}"
  echo "== ${#targets[@]} fuzz targets built with $name in $((SECONDS - started)) s"
}

echo "== $("$cxx" --version | head -n 1) into $build"
build_fuzz "$build" "$(basename "$cxx")" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DTESSARO_FUZZ=ON
# The default build's compiler is the one cmake finds (CMAKE_CXX_COMPILER of its cache).
echo "== the default compiler into $default_build"
build_fuzz "$default_build" "the default compiler"
default_cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$default_build/CMakeCache.txt")
echo "== the default compiler: $("$default_cxx" --version | head -n 1)"
