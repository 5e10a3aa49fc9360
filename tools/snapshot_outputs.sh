#!/usr/bin/env bash
# Writes what a build of `qorvex` prints for the example project, the test
# fixtures and (when given) generated projects, one file per command, so that
# two builds can be compared byte for byte with `diff -r`:
#   tools/snapshot_outputs.sh QORVEX OUT_DIR [GENERATED_PROJECT_DIR...]
set -uo pipefail

qorvex=$(realpath "$1") out=$(realpath -m "$2")
shift 2
repo=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
# Runs start in the repository with relative paths, so that snapshots of two
# checkouts in different folders compare equal.
cd "$repo"

inputs=(
  examples/Haushaltsbuch/Haushaltsbuch.vbp
  tests/platform/vbfiles/fixtures/basic/Basic.vbp
  tests/platform/vbfiles/fixtures/all.vbg
  tests/platform/vbfiles/fixtures/empty/Empty.vbp
  tests/platform/vbfiles/fixtures
)
for dir in "$@"; do inputs+=("$dir"); done

for input in "${inputs[@]}"; do
  name=$(echo "${input#/}" | tr '/' '_')
  # Exit status and standard error belong to the output too.
  run() {
    local label=$1
    shift
    "$qorvex" "$@" >"$out/$name.$label.out" 2>"$out/$name.$label.err"
    echo "$?" >"$out/$name.$label.status"
  }
  run inspect inspect "$input"
  for format in text tsv json; do
    # The summary's time differs from run to run.
    run "analyse-$format" analyse -q --no-timing --format "$format" "$input"
  done
  for table in procedures averages modules; do
    run "analyse-$table" analyse -q --format tsv --table "$table" "$input"
  done
done
