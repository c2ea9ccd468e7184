#!/usr/bin/env bash
# What the game's drawing costs the processor under software GL, beside the
# packaged peer game btanks: runs the game's main menu and btanks' menu
# alternately, each in a 1024 x 768 window under Xvfb with
# LIBGL_ALWAYS_SOFTWARE=1, first with one llvmpipe thread (LP_NUM_THREADS=1),
# then with the driver's default threads, and prints each run's processor
# milliseconds per frame (all threads, from the process's rusage, over
# FRAMES frames after the first 60), the load average, and the ratio of the
# medians. btanks is installed when missing (Debian's package).
# Usage: drawing-cost.sh [BUILD_FOLDER] [PAIRS] [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
pairs=${2:-3}
frames=${3:-300}
peer=/usr/games/btanks
if [ ! -x "$peer" ]; then
  apt-get install -y btanks >/dev/null || { apt-get update >/dev/null && apt-get install -y btanks >/dev/null; }
fi
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# Counts the frames each program shows and its processor time, the same way for both.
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
  ours=()
  theirs=()
  for ((i = 1; i <= pairs; ++i)); do
    load=$(cut -d' ' -f1-3 /proc/loadavg)
    a=$(run "$build/brakmoor")
    b=$(run "$peer" -2 --window --no-sound)
    echo "  pair $i (load $load): game $(cut -d' ' -f1 <<<"$a") ms, btanks $(cut -d' ' -f1 <<<"$b") ms of processor per frame (wall $(cut -d' ' -f2 <<<"$a") and $(cut -d' ' -f2 <<<"$b") ms; windows $(cut -d' ' -f3-4 <<<"$a" | tr ' ' x) and $(cut -d' ' -f3-4 <<<"$b" | tr ' ' x))"
    ours+=("$(cut -d' ' -f1 <<<"$a")")
    theirs+=("$(cut -d' ' -f1 <<<"$b")")
  done
  m=$(printf '%s\n' "${ours[@]}" | median)
  p=$(printf '%s\n' "${theirs[@]}" | median)
  awk -v m="$m" -v p="$p" -v t="$threads" \
    'BEGIN { printf "  median (%s threads): game %.1f ms, btanks %.1f ms, ratio %.2f\n", t, m, p, m / p }'
done
