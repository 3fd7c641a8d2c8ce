#!/usr/bin/env bash
# bench/memory.sh [corvane binary] [runs]: peak RSS (and wall time) of a plain headless run of
# 120 frames, of headless screenshots (frame 120; frame 90 in Japanese, which draws CJK text),
# and of the window under Xvfb for 600 frames (10 s at 60 fps), each run from an empty data
# folder with a fixed seed, pinned to one core ($CORVANE_BENCH_CORE, default 1).
# The file pages of shared libraries count in RSS as the kernel maps them around each fault, so
# a library evicted from the page cache by other work reads a little lower: take several runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/src/app/corvane}
runs=${2:-3}
core=${CORVANE_BENCH_CORE:-1}
export CORVANE_ASSETS=${CORVANE_ASSETS:-$PWD/assets}
data=$(mktemp -d "${CORVANE_BENCH_DATA:-${TMPDIR:-/tmp}}/corvane-memory.XXXXXX")
trap 'rm -rf "$data" "$data.time" "$data.log"' EXIT

measure() {
  local label=$1 wrapper=$2
  shift 2
  for ((i = 1; i <= runs; i++)); do
    rm -rf "${data:?}"/*
    # shellcheck disable=SC2086
    $wrapper /usr/bin/time -o "$data.time" -f "time %e %M" taskset -c "$core" "$bin" --data-dir "$data" --seed 1 "$@" \
      >"$data.log" 2>&1 || { echo "$label: the run failed:"; tail -3 "$data.log"; continue; }
    read -r _ wall rss <<<"$(grep '^time' "$data.time")"
    awk -v l="$label" -v w="$wall" -v m="$rss" 'BEGIN { printf "%-14s wall %5.2f s  peak %6.1f MB\n", l, w, m / 1024 }'
  done
}

measure headless ""  --headless --frames 120
measure shot@120 ""  --headless --screenshot "$data/shot.png" --at-frame 120
measure shot-jp@90 "" --headless --language jp --screenshot "$data/shot.png" --at-frame 90
if command -v xvfb-run >/dev/null 2>&1; then
  measure window "xvfb-run -a" --frames 600
else
  echo "window: xvfb-run is missing (apt-get install xvfb)"
fi
