#!/usr/bin/env bash
# What the game's drawing costs the processor under software GL, one build
# against another: runs the main menu of build A and of build B alternately,
# each in a 1024 x 768 window under Xvfb with LIBGL_ALWAYS_SOFTWARE=1, first
# with one llvmpipe thread (LP_NUM_THREADS=1), then with the driver's default
# threads, and prints each run's processor milliseconds per frame (all
# threads, from the process's rusage, over FRAMES frames after the first 60),
# the load average, and the ratio of the medians (B / A).
# Usage: drawing-cost.sh BUILD_A BUILD_B [PAIRS] [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 2 ] || { echo "usage: $0 BUILD_A BUILD_B [PAIRS] [FRAMES]" >&2; exit 2; }
a_build=$(realpath "$1")
b_build=$(realpath "$2")
pairs=${3:-3}
frames=${4:-300}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# Counts the frames each run shows and its processor time, the same way for both.
cc -O2 -shared -fPIC -o "$folder/frame-meter.so" scripts/frame-meter.c -ldl
export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 BRAKMOOR_NO_ALERT=1

# One run: "cpu_ms_per_frame wall_ms_per_frame width height"; a run that
# ends before its frames are counted is tried once more.
run() {
  local out=$folder/meter home try
  for try in 1 2; do
    home=$(mktemp -d -p "$folder")
    rm -f "$out"
    timeout 600 xvfb-run -a -s "-screen 0 1280x1024x24" env HOME="$home" XDG_DATA_HOME="$home" \
      LD_PRELOAD="$folder/frame-meter.so" FRAME_METER_OUT="$out" FRAME_METER_SKIP=60 FRAME_METER_FRAMES="$frames" \
      "$@" >/dev/null 2>&1 || true
    if [ -s "$out" ]; then
      cut -d' ' -f2- "$out"
      return
    fi
  done
  echo "failed failed - -"
}

# The median of the numbers among the lines; failed runs are left out.
median() { grep -E '^[0-9.]+$' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for threads in 1 default; do
  if [ "$threads" = 1 ]; then export LP_NUM_THREADS=1; else unset LP_NUM_THREADS; fi
  echo "llvmpipe threads: $threads"
  as=()
  bs=()
  for ((i = 1; i <= pairs; ++i)); do
    load=$(cut -d' ' -f1-3 /proc/loadavg)
    a=$(run "$a_build/brakmoor")
    b=$(run "$b_build/brakmoor")
    echo "  pair $i (load $load): A $(cut -d' ' -f1 <<<"$a") ms, B $(cut -d' ' -f1 <<<"$b") ms of processor per frame (wall $(cut -d' ' -f2 <<<"$a") and $(cut -d' ' -f2 <<<"$b") ms; windows $(cut -d' ' -f3-4 <<<"$a" | tr ' ' x) and $(cut -d' ' -f3-4 <<<"$b" | tr ' ' x))"
    as+=("$(cut -d' ' -f1 <<<"$a")")
    bs+=("$(cut -d' ' -f1 <<<"$b")")
  done
  ma=$(printf '%s\n' "${as[@]}" | median)
  mb=$(printf '%s\n' "${bs[@]}" | median)
  awk -v a="$ma" -v b="$mb" -v t="$threads" \
    'BEGIN { printf "  median (%s threads): A %.1f ms, B %.1f ms, B / A %.3f\n", t, a, b, b / a }'
done
