#!/usr/bin/env bash
# Takes the pictures that must not change when the drawing gets cheaper, and
# compares two sets of them.
#   same-picture.sh shoot BUILD_FOLDER OUT_FOLDER [JOBS]
#     the 60th frame of every level and of the main menu (the game's own
#     screenshot on a steady clock), and the map, a briefing and a debriefing
#     (bench_pictures), each under Xvfb with software GL in a 1024 x 768 window.
#   same-picture.sh compare FOLDER_A FOLDER_B
#     byte for byte; where two differ, the PSNR and how many pixels differ.
set -euo pipefail
# Folders are named from where the script is run.
here=$PWD
absolute() { case "$1" in /*) echo "$1" ;; *) echo "$here/$1" ;; esac; }
cd "$(dirname "$0")/.."
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} LIBGL_ALWAYS_SOFTWARE=1 BRAKMOOR_NO_ALERT=1 BRAKMOOR_SCREENSHOT_STEADY=1

shoot() {
  local build out jobs
  build=$(realpath "$(absolute "$1")")
  mkdir -p "$(absolute "$2")"
  out=$(realpath "$(absolute "$2")")
  jobs=${3:-4}
  local home
  home=$(mktemp -d)
  trap 'rm -rf "$home"' RETURN
  export XDG_DATA_HOME=$home BUILD=$build OUT=$out
  xvfb-run -a -s "-screen 0 1280x1024x24" "$build/brakmoor" --checklevels 2>&1 >/dev/null |
    awk '{ print $1 }' | sed -n 's/\.xml$//p' | sort -u >"$out/levels.txt"
  (cat "$out/levels.txt"; echo "-menu") | xargs -d '\n' -P "$jobs" -I{} bash -c '
    name=$1
    args=(--level "$name")
    [ "$name" = -menu ] && { name=menu; args=(); }
    XDG_DATA_HOME=$(mktemp -d)
    export XDG_DATA_HOME
    BRAKMOOR_SCREENSHOT="$OUT/$name.png" BRAKMOOR_SCREENSHOT_FRAME=60 \
      xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD/brakmoor" "${args[@]}" >/dev/null 2>&1 ||
      echo "$name: the run failed" >&2
    rm -rf "$XDG_DATA_HOME"' picture {}
  BRAKMOOR_DATA_DIR=$build/data BRAKMOOR_PICTURES=$out \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/pictures/bench_pictures" >/dev/null 2>&1 ||
    echo "map, briefing, debriefing: the run failed" >&2
  echo "$(ls "$out"/*.png | wc -l) pictures in $out"
}

compare() {
  python3 - "$(absolute "$1")" "$(absolute "$2")" <<'PY'
import math, os, struct, sys, zlib

def load(path):
    data = open(path, 'rb').read()
    pos, idat, w, h = 8, b'', 0, 0
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b'IHDR':
            w, h, depth, colour = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and colour == 6, path
        elif kind == b'IDAT':
            idat += body
        pos += 12 + n
    raw, stride, rows, prev = zlib.decompress(idat), w * 4, [], bytearray(w * 4)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return w, h, rows

a_dir, b_dir = sys.argv[1], sys.argv[2]
names = sorted(n for n in os.listdir(a_dir) if n.endswith('.png'))
same = differ = missing = 0
for n in names:
    pa, pb = os.path.join(a_dir, n), os.path.join(b_dir, n)
    if not os.path.exists(pb):
        print(f'{n}: missing in {b_dir}'); missing += 1; continue
    if open(pa, 'rb').read() == open(pb, 'rb').read():
        same += 1; continue
    differ += 1
    (w, h, ra), (_, _, rb) = load(pa), load(pb)
    err = changed = 0
    for la, lb in zip(ra, rb):
        for x in range(0, w * 4, 4):
            d = [la[x + k] - lb[x + k] for k in range(3)]
            if any(d):
                changed += 1
                err += d[0] * d[0] + d[1] * d[1] + d[2] * d[2]
    mse = err / (w * h * 3)
    psnr = 'identical pixels' if mse == 0 else f'PSNR {10 * math.log10(255 * 255 / mse):.1f} dB'
    print(f'{n}: differs, {psnr}, {changed} of {w * h} pixels changed')
print(f'{same} byte-identical, {differ} differ, {missing} missing, of {len(names)}')
sys.exit(1 if differ or missing else 0)
PY
}

case "${1:-}" in
shoot) shift; shoot "$@" ;;
compare) shift; compare "$@" ;;
*) echo "usage: $0 shoot BUILD_FOLDER OUT_FOLDER [JOBS] | compare FOLDER_A FOLDER_B" >&2; exit 2 ;;
esac
