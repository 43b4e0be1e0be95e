#!/usr/bin/env bash
# Builds everything and runs every test, tier by tier: headless (the windows' tests on a virtual clock),
# smoke (the Qt face on Qt's offscreen platform), print (both programs printing on print servers of their
# own, each test its own server, so they run beside the others), wayland (both programs under a headless Wayland
# compositor of their own), x11 (X servers of their own, each with a window manager). The X tests run
# two at a time: each has a server and a manager of its own, and a machine busy with more would keep the
# managers from answering in time. Then the random walks on the X servers (x11-walks), two at a time
# too. Every test runs once: a test that fails now and then is a fault to mend, not to run again. A tier
# that fails does not stop the others: every tier runs, and the script fails at the end, naming the
# tiers that failed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"

"$root/scripts/build.sh"

failed=()
# tier NAME CTEST-ARGUMENTS...: runs one tier, and notes it where it fails.
tier() {
  local name=$1
  shift
  echo "== tier $name"
  ctest --test-dir "$build" --output-on-failure "$@" || failed+=("$name")
}
tier "headless, smoke and print" -j"$(nproc)" -LE '^(x11|wayland)'
tier wayland -L '^wayland$'
tier x11 -j2 -L '^x11$'
tier x11-walks -j2 -L '^x11-walks$'

if [ "${#failed[@]}" -gt 0 ]; then
  echo "tiers that failed: ${failed[*]}"
  exit 1
fi
echo "every tier passed"
