#!/bin/sh
# The first window of qorvex-ide under a real window manager: openbox on a
# 1600x1000 Xvfb screen, with the scale factor 2. Once openbox has framed
# and placed it, the window with its frame lies inside the screen. Skipped
# (status 77) where Xvfb, openbox or xwininfo/xprop are missing.
# Usage: first_window_openbox_test.sh QORVEX_IDE PROJECT
set -u
ide=$1
project=$2
for tool in Xvfb openbox xwininfo xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (Debian: xvfb, openbox, x11-utils)"
    exit 77
  fi
done
scratch=$(mktemp -d)
pids=""
cleanup() {
  for pid in $pids; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
pids="$!"
tries=0
while [ ! -s "$scratch/display" ] && [ $tries -lt 100 ]; do sleep 0.1; tries=$((tries + 1)); done
if [ ! -s "$scratch/display" ]; then echo "Xvfb did not start"; exit 1; fi
DISPLAY=":$(cat "$scratch/display")"
export DISPLAY
openbox >/dev/null 2>&1 &
pids="$pids $!"
# Until openbox manages the screen (it names itself on the root window).
tries=0
while ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  tries=$((tries + 1))
  if [ $tries -ge 100 ]; then echo "openbox did not start"; exit 1; fi
  sleep 0.1
done
XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 \
  "$ide" "$project" >/dev/null 2>&1 &
pids="$pids $!"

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
