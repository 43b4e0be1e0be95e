#!/usr/bin/env bash
# Builds into build/ (or $BUILD_DIR): the targets named (scripts/build.sh rondelo), else everything.
# JOBS compile jobs at once (JOBS=2 scripts/build.sh), the machine's processor count unless given.
# The package check and the configuration run only when needed: a stamp in the build folder keeps the
# set-up script the packages were checked with, and a configured build folder is built as it stands
# (ninja configures it again by itself when a CMakeLists.txt has changed).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
buildType="${BUILD_TYPE:-RelWithDebInfo}"

setupStamp="$build/setup.stamp"
setupSum="$(sha256sum "$root/scripts/setup.sh" | cut -d' ' -f1)"
if [ "$(cat "$setupStamp" 2>/dev/null)" != "$setupSum" ]; then
  "$root/scripts/setup.sh"
  mkdir -p "$build"
  echo "$setupSum" >"$setupStamp"
fi
if [ ! -f "$build/build.ninja" ] ||
   ! grep -qx "CMAKE_BUILD_TYPE:STRING=$buildType" "$build/CMakeCache.txt" 2>/dev/null; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$buildType" >/dev/null
fi
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$build" -j"${JOBS:-$(nproc)}" "${targets[@]}"
