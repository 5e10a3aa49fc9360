#!/usr/bin/env bash
# The Windows build under wine64 against the Linux build on the same machine:
# `qorvex analyse` of a generated project of 1,000,000 code lines, on the
# default number of threads and on one, the median wall time of 5 runs each
# (a first run of each warms the file cache and Wine's server), and their
# ratio. Usage: bench/windows_benchmark.sh
# [LINUX_BUILD [WINDOWS_BUILD]], by default build-bench (make bench) and
# build-windows (make windows).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
linux_build=$(realpath "${1:-$repo/build-bench}")
windows_build=$(realpath "${2:-$repo/build-windows}")
[ -x "$linux_build/apps/qorvex/qorvex" ] || make -C "$repo" bench
[ -x "$windows_build/qorvex.exe" ] || make -C "$repo" windows
work=$(mktemp -d "${TMPDIR:-/tmp}/qorvex-windows-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
"$linux_build/bench/qorvex-genproject" --lines 1000000 --seed 1 --out "$work/project"
wine_run() { "$repo/tools/wine_run.sh" "$windows_build/wine" "$@"; }

# median SECONDS...: the middle one of the sorted values.
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# times COMMAND...: the wall times of 5 runs, after one that is not counted.
times() {
  "$@" >/dev/null
  for _ in 1 2 3 4 5; do
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", b - a }'
  done
}

# The default number of threads (one per core), then one thread alone.
for jobs in default 1; do
  options=(analyse -q)
  [ "$jobs" = default ] || options+=(--jobs "$jobs")
  # The generated project names a resource file it does not write: the
  # warning about it is the same on every run.
  linux=$(median $(times "$linux_build/apps/qorvex/qorvex" "${options[@]}" "$work/project/Generated.vbp" 2>/dev/null))
  windows=$(median $(times wine_run "$windows_build/qorvex.exe" "${options[@]}" "$work/project/Generated.vbp" 2>/dev/null))
  echo "threads: $jobs"
  echo "  Linux build:          $linux s"
  echo "  Windows build (Wine): $windows s"
  awk -v l="$linux" -v w="$windows" 'BEGIN { printf "  ratio:                %.2f\n", w / l }'
done
