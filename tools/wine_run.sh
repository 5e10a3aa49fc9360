#!/bin/sh
# wine_run.sh PREFIX PROGRAM ARGS...: runs a Windows program of the cross
# build under wine64, quietly, in the Wine prefix PREFIX (made on first use),
# so that a test run neither needs nor changes the user's ~/.wine.
WINEPREFIX="$1"
shift
export WINEPREFIX
export WINEDEBUG="${WINEDEBUG:--all}"
exec wine "$@"
