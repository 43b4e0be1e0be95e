#!/usr/bin/env bash
# Builds everything and runs every test (the windows' tests headless, the smoke tests on Qt's
# offscreen platform, the modal windows' test on an X server of its own).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"

"$root/scripts/build.sh"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
