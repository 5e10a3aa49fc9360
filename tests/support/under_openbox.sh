#!/bin/sh
# Runs a program on a real X server (Xvfb) under a real window manager
# (openbox), each on a display and in folders of its own, and ends with the
# program's status; 77 (skipped) when Xvfb or openbox is missing.
# Usage: under_openbox.sh [--screen WIDTHxHEIGHT] PROGRAM [ARGUMENT...]
screen=1280x800
if [ "${1-}" = "--screen" ]; then
  screen=$2
  shift 2
fi
for tool in Xvfb:xvfb openbox:openbox; do
  if ! command -v "${tool%%:*}" >/dev/null 2>&1; then
    echo "skipped: ${tool%%:*} is not installed (Debian: ${tool#*:})"
    exit 77
  fi
done
scratch=$(mktemp -d) || exit 1
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
waited=0
while [ ! -s "$scratch/display" ] && [ "$waited" -lt 100 ]; do sleep 0.1; waited=$((waited + 1)); done
if [ ! -s "$scratch/display" ]; then
  echo "Xvfb did not start:"; cat "$scratch/xvfb.log"; kill "$xvfb" 2>/dev/null; rm -rf "$scratch"; exit 1
fi
DISPLAY=":$(cat "$scratch/display")"
export DISPLAY
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
HOME="$scratch/home" openbox >"$scratch/openbox.log" 2>&1 &
openbox=$!
# Until openbox has announced itself on the root window.
waited=0
while command -v xprop >/dev/null 2>&1 && [ "$waited" -lt 100 ] &&
  ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  sleep 0.1; waited=$((waited + 1))
done
HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" \
  QT_QPA_PLATFORM=xcb "$@"
status=$?
kill "$openbox" "$xvfb" 2>/dev/null
wait 2>/dev/null
rm -rf "$scratch"
exit "$status"
