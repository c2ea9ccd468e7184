#!/usr/bin/env bash
# Plays a level under Xvfb with --capture, fires the machine gun every two
# seconds through xdotool, then prints how far each gunshot's sound lies from
# its muzzle flash in the movie. Usage: capture-sync.sh [BUILD_FOLDER] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
seconds=${2:-30}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# With SDL_AUDIODRIVER=disk the device's own stream goes to a file of the
# folder, unless SDL_DISKAUDIOFILE names one; SDL_DISKAUDIODELAY sets its pace.
export XDG_DATA_HOME=$folder SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} LIBGL_ALWAYS_SOFTWARE=1 BRAKMOOR_NO_ALERT=1
export SDL_DISKAUDIOFILE=${SDL_DISKAUDIOFILE:-$folder/device.raw}
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$1/brakmoor" --capture "$2/shots.mp4" --level grass-2-01 & game=$!
  sleep 4
  xdotool mousemove 700 300
  sleep 1
  end=$((SECONDS + $3))
  while [ $SECONDS -lt $end ]; do
    xdotool mousedown 1; sleep 0.03; xdotool mouseup 1; sleep 2
  done
  kill -TERM $game
  wait $game' sync "$build" "$folder" "$seconds"
device=()
[ "$SDL_AUDIODRIVER" = disk ] && device=("$SDL_DISKAUDIOFILE")
"$build/bench/capture/capture_sync" "$folder/shots0001.mp4" "${device[@]}"
