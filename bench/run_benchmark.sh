#!/usr/bin/env bash
# Builds in release (make bench), generates projects of 1,000,000 and
# 10,000,000 code lines, and compares `qorvex analyse` with cloc: median wall
# time of 5 runs (hyperfine) and peak memory (/usr/bin/time -v) against the
# size of the sources. Usage: bench/run_benchmark.sh [WORK_DIR]
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-${TMPDIR:-/tmp}/qorvex-bench}
build="$repo/build-bench"
qorvex="$build/apps/qorvex/qorvex"
genproject="$build/bench/qorvex-genproject"
runs=5

for tool in hyperfine cloc python3; do
  command -v "$tool" >/dev/null || { echo "run_benchmark: $tool is missing" >&2; exit 1; }
done
if [ ! -x /usr/bin/time ]; then
  sudo=$([ "$(id -u)" = 0 ] || echo sudo)
  $sudo apt-get install -y -qq time
fi

make -C "$repo" bench
mkdir -p "$work"

# Median of the runs in a hyperfine JSON export, in seconds, per command.
medians() {
  python3 - "$1" <<'PY'
import json, sys
for result in json.load(open(sys.argv[1]))["results"]:
    print("%-60s median %8.3f s  (min %.3f, max %.3f)" % (
        result["command"][:60], result["median"], result["min"], result["max"]))
PY
}

# Peak resident memory of a command, in kilobytes.
peak_kb() {
  /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}'
}

for lines in 1000000 10000000; do
  dir="$work/p$lines"
  seed=$((lines / 1000000))
  echo
  echo "== $lines code lines (seed $seed) in $dir"
  "$genproject" --lines "$lines" --seed "$seed" --out "$dir"
  bytes=$(du -sb "$dir" | cut -f1)
  echo "source bytes: $bytes"

  analyse=("$qorvex" analyse --format tsv -q "$dir/Generated.vbp")
  commands=()
  if "${analyse[@]}" >/dev/null; then
    commands+=("${analyse[*]}")
  else
    echo "qorvex analyse failed (exit $?); timing cloc only" >&2
  fi
  commands+=("cloc --quiet $dir")

  json="$work/hyperfine-$lines.json"
  hyperfine --shell=none --runs "$runs" --warmup 1 --export-json "$json" "${commands[@]}" >/dev/null
  medians "$json"

  for command in "${commands[@]}"; do
    # shellcheck disable=SC2086  # the commands hold no quoted arguments
    kb=$(peak_kb $command)
    python3 -c "import sys; kb, b = int(sys.argv[1]), int(sys.argv[2]); print('%-60s peak %8.1f MiB = %.2f x source bytes' % (sys.argv[3][:60], kb / 1024, kb * 1024 / b))" \
      "$kb" "$bytes" "$command"
  done
done
