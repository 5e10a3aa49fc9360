#!/usr/bin/env bash
# The html report on large projects: the time to write it beside the time of
# --format json (hyperfine), the file sizes, and in headless Chromium the
# time to the first screen and of a sort. Usage:
# bench/html_report_benchmark.sh [WORK_DIR]
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-${TMPDIR:-/tmp}/qorvex-html-bench}
build="$repo/build-bench"
qorvex="$build/apps/qorvex/qorvex"
genproject="$build/bench/qorvex-genproject"

for tool in hyperfine python3 chromium; do
  command -v "$tool" >/dev/null || { echo "html_report_benchmark: $tool is missing" >&2; exit 1; }
done
make -C "$repo" bench
mkdir -p "$work"

size() { python3 -c "import os, sys; print('%.1f MiB' % (os.path.getsize(sys.argv[1]) / 1048576))" "$1"; }

example="$repo/examples/Haushaltsbuch/Haushaltsbuch.vbp"
"$qorvex" analyse -q --format html -o "$work/example.html" "$example" || [ $? = 3 ]
echo "example: $(size "$work/example.html")"

for lines in 200000 1000000; do
  dir="$work/p$lines"
  echo
  echo "== $lines code lines in $dir"
  "$genproject" --lines "$lines" --seed 1 --out "$dir" >/dev/null
  hyperfine --shell=none --runs 5 --warmup 1 \
    "$qorvex analyse -q --format json -o $work/p$lines.json $dir/Generated.vbp" \
    "$qorvex analyse -q --format html -o $work/p$lines.html $dir/Generated.vbp"
  echo "json: $(size "$work/p$lines.json"), html: $(size "$work/p$lines.html")"
  python3 "$repo/bench/html_report_browser.py" "$work/p$lines.html" 3
done
