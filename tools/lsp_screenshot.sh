#!/usr/bin/env bash
# tools/lsp_screenshot.sh OUT.png: the picture of `qorvex lsp` in the README.
# Neovim's own client (tools/lsp_screenshot.lua) on the built server and the
# example project, in an xterm under Xvfb, the window taken with xwd once the
# lenses and the hover of MonatsName are up. Needs the packages xvfb, xterm,
# x11-apps and netpbm.
set -euo pipefail
out=${1:?usage: tools/lsp_screenshot.sh OUT.png}
root=$(cd "$(dirname "$0")/.." && pwd)
export QORVEX=${QORVEX:-$root/build/apps/qorvex/qorvex}
export QORVEX_ROOT=$root/examples/Haushaltsbuch
export QORVEX_FILE=$QORVEX_ROOT/modFormat.bas
export QORVEX_LINE=51
export LANG=C.UTF-8
xvfb-run -a -s "-screen 0 1340x700x24" bash -c '
  xterm -geometry 191x46+0+0 -bg "#1e1e1e" -fg "#d4d4d4" -fa "DejaVu Sans Mono" -fs 9 \
    -e nvim --clean -n -u "'"$root"'/tools/lsp_screenshot.lua" &
  sleep 6
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "'"$out"'"
  kill %1'
