#!/usr/bin/env bash
# The run of a generated project in the desktop host (offscreen) against the
# command line's run of the same project, both release builds (make bench):
# the wall time of `qorvex analyse --format tsv -q` (hyperfine) beside
# qorvex_ide_benchmark's time of loading and the run, its progress form's
# repaints and the time "Abbrechen" takes to stop a run; medians of 5 each.
# Usage: bench/ide_benchmark.sh [PROJECT_DIR]   (default /tmp/qorvex-bench/p1000000)
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-${TMPDIR:-/tmp}/qorvex-bench/p1000000}
build="$repo/build-bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make -C "$repo" bench >/dev/null
if [ ! -f "$dir/Generated.vbp" ]; then
  "$build/bench/qorvex-genproject" --lines 1000000 --seed 1 --out "$dir"
fi

hyperfine --shell=none --runs 5 --warmup 1 --export-json "$work/cli.json" \
  "$build/apps/qorvex/qorvex analyse --format tsv -q $dir/Generated.vbp" >/dev/null
for run in 1 2 3 4 5; do
  "$build/bench/qorvex_ide_benchmark" "$dir/Generated.vbp" 2>/dev/null | tee -a "$work/ide.txt"
  echo
done
python3 - "$work/cli.json" "$work/ide.txt" <<'PY'
import json, re, statistics, sys
cli = statistics.median(json.load(open(sys.argv[1]))["results"][0]["times"])
together = [float(m) for m in re.findall(r"together ([0-9.]+) s", open(sys.argv[2]).read())]
ide = statistics.median(together)
print("command line, whole process: median %.3f s" % cli)
print("desktop host, loading and run: median %.3f s (%s)" % (ide, ", ".join("%.3f" % t for t in together)))
print("host / command line: %.2f" % (ide / cli))
PY
