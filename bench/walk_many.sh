#!/usr/bin/env bash
# Runs the random walks over pelorin and rondelo (tests/smoke/*_walk_test.cpp) for many seeds and prints
# a summary: the seeds that failed, each with its first report line. By hand, not by ctest; offscreen,
# or on an X server of their own under the window manager CLASSROOM_WM names.
#   bench/walk_many.sh [first seed] [number of seeds] [steps per walk] [build folder]
set -u
first=${1:-100}
count=${2:-20}
steps=${3:-3000}
build=${4:-build}
logs=$(mktemp -d)
passed=0
failed=0
failures=()
for program in pelorin rondelo; do
  binary="$build/tests/smoke/test_walk_$program"
  [ -x "$binary" ] || { echo "no $binary: build first"; exit 2; }
  for ((seed = first; seed < first + count; ++seed)); do
    log="$logs/$program-$seed.txt"
    if QT_QPA_PLATFORM=offscreen WALK_SEED=$seed WALK_STEPS=$steps timeout 600 "$binary" --gtest_filter='*/0' >"$log" 2>&1; then
      passed=$((passed + 1))
    else
      failed=$((failed + 1))
      reason=$(grep -m1 -A1 '^walk seed' "$log" | tr '\n' ' ')
      [ -n "$reason" ] || reason="no report line: see $log"
      failures+=("$program seed $seed: $reason")
    fi
    grep -h '^walk ' "$log" | grep -v '^walk seed'
  done
done
echo
for line in "${failures[@]}"; do echo "$line"; done
echo "logs in $logs"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
