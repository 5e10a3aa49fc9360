#!/bin/sh
# The first window of qorvex-ide under a real window manager, with the scale
# factor 2: once openbox has framed and placed it, the window with its frame
# lies inside the screen. Run through tests/support/under_openbox.sh on a
# 1600x1000 screen; skipped (status 77) where xwininfo/xprop are missing.
# Usage: first_window_openbox_test.sh QORVEX_IDE PROJECT
set -u
ide=$1
project=$2
for tool in xwininfo xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (Debian: x11-utils)"
    exit 77
  fi
done
QT_SCALE_FACTOR=2 "$ide" "$project" >/dev/null 2>&1 &
ide_pid=$!
trap 'kill "$ide_pid" 2>/dev/null; wait 2>/dev/null' EXIT

# The window, once openbox has framed it (it then has frame extents).
window=""
extents=""
tries=0
while [ $tries -lt 150 ]; do
  window=$(xwininfo -root -tree 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) "[^"]* - qorvex-ide".*/\1/p' | head -n 1)
  if [ -n "$window" ]; then
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
    [ -n "$extents" ] && break
  fi
  sleep 0.1
  tries=$((tries + 1))
done
if [ -z "$extents" ]; then echo "no framed window of qorvex-ide"; exit 1; fi
sleep 0.3  # placed and sized
info=$(xwininfo -id "$window")
x=$(echo "$info" | sed -n 's/.*Absolute upper-left X: *//p')
y=$(echo "$info" | sed -n 's/.*Absolute upper-left Y: *//p')
width=$(echo "$info" | sed -n 's/.*Width: *//p')
height=$(echo "$info" | sed -n 's/.*Height: *//p')
left=$(echo "$extents" | cut -d, -f1)
right=$(echo "$extents" | cut -d, -f2)
top=$(echo "$extents" | cut -d, -f3)
bottom=$(echo "$extents" | cut -d, -f4)
frame_x=$((x - left))
frame_y=$((y - top))
frame_right=$((x + width + right))
frame_bottom=$((y + height + bottom))
echo "window ${width}x${height} at $x,$y; frame $frame_x,$frame_y to $frame_right,$frame_bottom on 1600x1000"
if [ $frame_x -ge 0 ] && [ $frame_y -ge 0 ] && [ $frame_right -le 1600 ] && [ $frame_bottom -le 1000 ]; then
  exit 0
fi
echo "the window does not fit the screen"
exit 1
