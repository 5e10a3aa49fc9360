#!/usr/bin/env bash
# Builds in release (make bench), generates projects of 100,000, 1,000,000
# and 10,000,000 code lines and one of a real project's size (540 modules),
# and times `qorvex analyse` beside cloc on each: paired, cold right after
# cloc and warm, with --jobs 1 and with one thread per core, with the peak
# memory of every run (bench/paired_runs.py), then the other outputs on the
# largest project. Run it with `nice` off and nothing else heavy running.
# Usage: bench/run_benchmark.sh [WORK_DIR] [ROUNDS]
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-${TMPDIR:-/tmp}/qorvex-bench}
rounds=${2:-3}
build="$repo/build-bench"
genproject="$build/bench/qorvex-genproject"

if ! command -v cloc >/dev/null; then
  sudo=$([ "$(id -u)" = 0 ] || echo sudo)
  $sudo apt-get install -y -qq cloc
fi
command -v python3 >/dev/null || { echo "run_benchmark: python3 is missing" >&2; exit 1; }

make -C "$repo" bench
mkdir -p "$work"

# NAME LINES SEED [MODULES]: generates DIR once.
inputs=()
generate() {
  local dir="$work/$1"
  if [ ! -f "$dir/Generated.vbp" ]; then
    "$genproject" --lines "$2" --seed "$3" ${4:+--modules "$4"} --out "$dir" >/dev/null
  fi
  inputs+=("$1=$dir")
}
generate 100k 100000 100
generate real-540 190000 540 540
generate 1M 1000000 1
generate 10M 10000000 10

python3 "$repo/bench/paired_runs.py" "$build/apps/qorvex/qorvex" "$rounds" "${inputs[@]}"
