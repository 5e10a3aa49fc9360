#!/usr/bin/env bash
# The run of a generated project in the desktop host (offscreen) against the
# command line's run of the same project, both release builds (make bench):
# wall time of `qorvex analyse --format tsv -q` (median of 5, hyperfine),
# then qorvex_ide_benchmark's times of loading and the run, its progress
# form's repaints and the time "Abbrechen" takes to stop a run.
# Usage: bench/ide_benchmark.sh [PROJECT_DIR]   (default /tmp/qorvex-bench/p1000000)
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-${TMPDIR:-/tmp}/qorvex-bench/p1000000}
build="$repo/build-bench"

make -C "$repo" bench >/dev/null
if [ ! -f "$dir/Generated.vbp" ]; then
  "$build/bench/qorvex-genproject" --lines 1000000 --seed 1 --out "$dir"
fi

echo "== command line"
hyperfine --shell=none --runs 5 --warmup 1 \
  "$build/apps/qorvex/qorvex analyse --format tsv -q $dir/Generated.vbp" | grep -E "Time|Range"
for run in 1 2 3; do
  echo "== desktop host, run $run"
  "$build/bench/qorvex_ide_benchmark" "$dir/Generated.vbp"
done
