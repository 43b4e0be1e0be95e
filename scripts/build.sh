#!/usr/bin/env bash
# Builds into build/ (or $BUILD_DIR): the targets named (scripts/build.sh rondelo), else everything.
# JOBS compile jobs at once (JOBS=2 scripts/build.sh); unless given, ninja's own number for the
# machine's processors.
# The package check and the configuration run only when needed, so that a build with nothing to do is
# over in a fraction of a second: the package check when scripts/setup.sh is newer than the stamp the
# build folder keeps of the last check, cmake's configuration when the build folder is not configured
# for the build type asked (ninja configures it again by itself when a CMakeLists.txt has changed).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
buildType="${BUILD_TYPE:-RelWithDebInfo}"

if [ ! "$build/setup.stamp" -nt "$root/scripts/setup.sh" ]; then
  "$root/scripts/setup.sh"
  mkdir -p "$build"
  touch "$build/setup.stamp"
fi
configured=""
if [ -f "$build/build.ninja" ] && [ -f "$build/configure.stamp" ]; then
  read -r configured <"$build/configure.stamp"
fi
if [ "$configured" != "$buildType" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$buildType" >/dev/null
  echo "$buildType" >"$build/configure.stamp"
fi
ninja -C "$build" ${JOBS:+-j"$JOBS"} "$@"
