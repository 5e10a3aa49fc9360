#!/usr/bin/env bash
# The run of a generated project in the desktop host (offscreen) against the
# command line's run of the same project on one thread (--jobs 1, as the
# host measures), both release builds (make bench).
# The two take turns, so that what else the machine does weighs on both
# alike: the wall time of `qorvex analyse --format tsv -q --jobs 1` (the whole
# process) beside qorvex_ide_benchmark's time of loading and the run, with
# its progress form's repaints and the time "Abbrechen" takes to stop a run.
# Usage: bench/ide_benchmark.sh [PROJECT_DIR] [RUNS]
#   (defaults /tmp/qorvex-bench/p1000000 and 7)
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-${TMPDIR:-/tmp}/qorvex-bench/p1000000}
runs=${2:-7}
build="$repo/build-bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make -C "$repo" bench >/dev/null
if [ ! -f "$dir/Generated.vbp" ]; then
  "$build/bench/qorvex-genproject" --lines 1000000 --seed 1 --out "$dir"
fi

"$build/apps/qorvex/qorvex" analyse --format tsv -q --jobs 1 "$dir/Generated.vbp" >/dev/null  # warm-up
for run in $(seq "$runs"); do
  start=$(date +%s.%N)
  "$build/apps/qorvex/qorvex" analyse --format tsv -q --jobs 1 "$dir/Generated.vbp" >/dev/null
  end=$(date +%s.%N)
  echo "$start $end" | awk '{printf "command line %.3f s\n", $2 - $1}' | tee -a "$work/cli.txt"
  "$build/bench/qorvex_ide_benchmark" "$dir/Generated.vbp" 2>/dev/null | tee -a "$work/ide.txt"
  echo
done
python3 - "$work/cli.txt" "$work/ide.txt" <<'PY'
import re, statistics, sys
cli = [float(t) for t in re.findall(r"command line ([0-9.]+) s", open(sys.argv[1]).read())]
ide = [float(t) for t in re.findall(r"together ([0-9.]+) s", open(sys.argv[2]).read())]
print("command line, whole process: median %.3f s, fastest %.3f s" % (statistics.median(cli), min(cli)))
print("desktop host, loading and run: median %.3f s, fastest %.3f s" % (statistics.median(ide), min(ide)))
print("host / command line: %.2f (medians), %.2f (fastest)" % (
    statistics.median(ide) / statistics.median(cli), min(ide) / min(cli)))
PY
