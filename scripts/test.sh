#!/usr/bin/env bash
# Builds everything and runs every test: the headless tier, the smoke tier on Qt's offscreen
# platform, and the x11 tier on X servers of its own with window managers (ctest labels headless,
# smoke, x11).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"

"$root/scripts/build.sh"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
