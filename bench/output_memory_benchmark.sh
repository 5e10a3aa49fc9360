#!/usr/bin/env bash
# Builds in release (make bench), generates projects of 1,000,000 and
# 10,000,000 code lines and measures the peak memory of every output on them
# (bench/output_memory.py) against four times the source plus 100 MB.
# Usage: bench/output_memory_benchmark.sh [WORK_DIR]
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-${TMPDIR:-/tmp}/qorvex-bench}
build="$repo/build-bench"
genproject="$build/bench/qorvex-genproject"
command -v python3 >/dev/null || { echo "output_memory_benchmark: python3 is missing" >&2; exit 1; }

make -C "$repo" bench
mkdir -p "$work"
inputs=()
for spec in 1M:1000000:1 10M:10000000:10; do
  IFS=: read -r name lines seed <<<"$spec"
  dir="$work/$name"
  [ -f "$dir/Generated.vbp" ] || "$genproject" --lines "$lines" --seed "$seed" --out "$dir" >/dev/null
  inputs+=("$name=$dir")
done
python3 "$repo/bench/output_memory.py" "$build/apps/qorvex/qorvex" "${inputs[@]}"
