#!/usr/bin/env bash
# Builds and starts one of the programs: scripts/run.sh pelorin   or   scripts/run.sh rondelo
# Builds only that program and what it needs (no test, no benchmark); with nothing changed since the
# last start it goes straight to the program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
program="${1:-pelorin}"

case "$program" in
  pelorin|rondelo) ;;
  *) echo "usage: scripts/run.sh pelorin|rondelo" >&2; exit 2 ;;
esac

"$root/scripts/build.sh" "$program"
if [ ! -x "$build/apps/$program" ]; then
  echo "$program is not part of this build yet." >&2
  exit 1
fi
exec "$build/apps/$program"
