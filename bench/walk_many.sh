#!/usr/bin/env bash
# Runs the random walks over pelorin and rondelo (tests/smoke/*_walk_test.cpp) for many seeds and prints
# a summary: the seeds that failed, each with its first report line. By hand, not by ctest; offscreen,
# or on X servers of their own under the window manager CLASSROOM_WM names (each walk its own server).
#   bench/walk_many.sh [first seed] [number of seeds] [steps per walk] [build folder] [walks at once]
# CLASSROOM_WM: openbox, xfwm4, marco (the x11 tiers' three), kwin_x11, metacity, icewm or fluxbox.
# WALK_LOAD=1: the headless tier runs again and again beside the walks, on every core, as a machine busy
# with other work is (its runs are counted at the end; it stops with the walks).
set -u
first=${1:-100}
count=${2:-20}
steps=${3:-3000}
build=${4:-build}
jobs=${5:-1}
logs=$(mktemp -d)
for program in pelorin rondelo; do
  [ -x "$build/tests/smoke/test_walk_$program" ] || { echo "no $build/tests/smoke/test_walk_$program: build first"; exit 2; }
done
case "${CLASSROOM_WM:-}" in
  "") ;;
  openbox | xfwm4 | marco | kwin_x11 | metacity | icewm | fluxbox)
    command -v "$CLASSROOM_WM" >/dev/null || { echo "$CLASSROOM_WM is not installed"; exit 2; } ;;
  *) echo "CLASSROOM_WM=$CLASSROOM_WM: not a window manager the walks know"; exit 2 ;;
esac

# The headless tier in a loop of its own, in a process group of its own, ended by its id with the script.
loadPid=
if [ "${WALK_LOAD:-0}" = 1 ]; then
  setsid bash -c 'n=0; while :; do ctest --test-dir "$0" -L "^headless$" -j"$(nproc)" >/dev/null 2>&1; n=$((n + 1)); echo $n >"$1/load-runs"; done' \
    "$build" "$logs" &
  loadPid=$!
  echo "the headless tier runs beside the walks on $(nproc) cores (process group $loadPid)"
fi
stopLoad() {
  if [ -n "$loadPid" ]; then
    kill -- -"$loadPid" 2>/dev/null
    wait "$loadPid" 2>/dev/null
    echo "the headless tier ran $(cat "$logs/load-runs" 2>/dev/null || echo 0) times beside the walks"
    loadPid=
  fi
}
trap stopLoad EXIT

# One walk: its log in $logs, and a file saying whether it passed.
walk() {
  local program=$1 seed=$2 log="$logs/$1-$2.txt"
  local platform=offscreen
  [ -n "${CLASSROOM_WM:-}" ] && platform=xcb
  if QT_QPA_PLATFORM=$platform WALK_SEED=$seed WALK_STEPS=$steps timeout 900 \
    "$build/tests/smoke/test_walk_$program" --gtest_filter='*/0' >"$log" 2>&1; then
    touch "$logs/$program-$seed.passed"
  fi
  grep -h '^walk ' "$log" | grep -v '^walk seed'
}
export -f walk
export logs steps build

for program in pelorin rondelo; do
  for ((seed = first; seed < first + count; ++seed)); do echo "$program $seed"; done
done | xargs -P "$jobs" -L 1 bash -c 'walk "$0" "$1"'
stopLoad

passed=0
failed=0
echo
for log in "$logs"/*.txt; do
  name=$(basename "$log" .txt)
  if [ -e "$logs/$name.passed" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    reason=$(grep -m1 -A1 '^walk seed' "$log" | tr '\n' ' ')
    echo "${name/-/ seed }: ${reason:-no report line: see $log}"
  fi
done
echo "logs in $logs"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
