#!/usr/bin/env bash
# Measures what recording costs in frame rate: plays a level under Xvfb with
# software GL, firing the machine gun through xdotool, in alternating runs
# without and with --capture, each ending at the same frame, and prints each
# run's frames per second from the first frame to the last.
# CPUS (a taskset list such as 0-3) keeps the runs to those processors, which
# makes the drawing wait for the processor as on a smaller or busy machine.
# Usage: capture-cost.sh [BUILD_FOLDER] [ROUNDS] [FRAMES] [CPUS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
rounds=${2:-3}
frames=${3:-1200}
pin=()
[ -n "${4:-}" ] && pin=(taskset -c "$4")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export XDG_DATA_HOME=$folder SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} LIBGL_ALWAYS_SOFTWARE=1 BRAKMOOR_NO_ALERT=1

# One run: the seconds from the start-up's last step to the shutdown's first,
# which the step trace prints around the frames.
run() {
  "${pin[@]}" xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    BRAKMOOR_TRACE_STEPS=1 BRAKMOOR_SCREENSHOT="$2/last.png" BRAKMOOR_SCREENSHOT_FRAME=$3 \
      "$1/brakmoor" --level grass-2-01 "${@:4}" 2> >(while IFS= read -r line; do
        [ "$line" = "step: audio output" ] && echo "$EPOCHREALTIME"; done > "$2/steps") >/dev/null & game=$!
    sleep 4
    xdotool mousemove 700 300
    while kill -0 $game 2>/dev/null; do
      xdotool mousedown 1; sleep 0.03; xdotool mouseup 1; sleep 1
    done
    wait $game
    sleep 0.5' cost "$build" "$folder" "$frames" "$@"
  local first last
  first=$(sed -n 1p "$folder/steps")
  last=$(sed -n 2p "$folder/steps")
  awk -v n="$frames" -v a="$first" -v b="$last" 'BEGIN { printf "%.1f", n / (b - a) }'
}

without=()
with=()
for ((i = 1; i <= rounds; ++i)); do
  a=$(run)
  b=$(run --capture "$folder/cost.mp4")
  rm -f "$folder"/cost*.mp4
  echo "round $i: $a frames/s without capture, $b with"
  without+=("$a")
  with+=("$b")
done
printf '%s\n' "${without[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "median without: %s\n", v[int((NR + 1) / 2)] }'
printf '%s\n' "${with[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "median with: %s\n", v[int((NR + 1) / 2)] }'
