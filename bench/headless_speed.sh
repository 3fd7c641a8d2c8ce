#!/usr/bin/env bash
# bench/headless_speed.sh [corvane binary] [runs]: headless --autoplay pinned to one core, over
# all shipped levels and over Level10 alone (--level 9 --levels 1, boot included), each run from
# an empty data folder; prints simulated seconds (frames / 60), wall and CPU seconds and their
# ratio. Then a headless --screenshot at frame 120 (wall seconds, peak RSS). The data folders go
# under $CORVANE_BENCH_DATA (default $TMPDIR or /tmp); the progress saves fsync there.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/src/app/corvane}
runs=${2:-3}
core=${CORVANE_BENCH_CORE:-1}
export CORVANE_ASSETS=${CORVANE_ASSETS:-$PWD/assets}
data=$(mktemp -d "${CORVANE_BENCH_DATA:-${TMPDIR:-/tmp}}/corvane-bench.XXXXXX")
trap 'rm -rf "$data"' EXIT

measure() {
  local label=$1
  shift
  for ((i = 1; i <= runs; i++)); do
    rm -rf "${data:?}"/*
    /usr/bin/time -o "$data.time" -f "time %e %U %S %M" taskset -c "$core" "$bin" --headless --data-dir "$data" "$@" >"$data.log" 2>&1 || true
    local frames
    frames=$(sed -n 's/^Stopped after \([0-9]*\) frames.*/\1/p' "$data.log" | tail -1)
    read -r _ wall user sys rss <<<"$(grep '^time' "$data.time")"
    awk -v l="$label" -v f="$frames" -v w="$wall" -v u="$user" -v s="$sys" -v m="$rss" 'BEGIN {
      sim = f / 60; cpu = u + s;
      printf "%-12s frames %6d  sim %7.1f s  wall %5.2f s (%5.0f x)  cpu %5.2f s (%5.0f x)  peak %6.1f MB\n",
             l, f, sim, w, sim / w, cpu, sim / cpu, m / 1024 }'
  done
}

measure all --autoplay
measure Level10 --autoplay --level 9 --levels 1
measure shot@120 --screenshot "$data/shot.png" --at-frame 120
rm -f "$data.log" "$data.time"
