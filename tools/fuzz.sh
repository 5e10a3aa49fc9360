#!/usr/bin/env bash
# tools/fuzz.sh SECONDS: runs each fuzz target of build-fuzz (`make fuzz`) for
# SECONDS, all at once, one process each, over a scratch copy of its seeds
# (fuzz/seeds says which) with its dictionary (fuzz/dict), so that a run
# never grows the repository. Prints each target's executions and coverage;
# fails when a target finds a crash, a hang (10 s) or more than 2 GB of
# memory, printing the path of the input that did it.
#
# FUZZ_TARGETS names the targets to run (all when unset); FUZZ_BUILD names
# another build folder; FUZZ_WORK a folder to work in, kept
# afterwards with the grown corpora (otherwise a temporary one, kept only
# when something was found).
set -euo pipefail

seconds=${1:?usage: tools/fuzz.sh SECONDS}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}
work=${FUZZ_WORK:-$(mktemp -d "${TMPDIR:-/tmp}/qorvex-fuzz-XXXXXX")}
targets=(${FUZZ_TARGETS:-project_files module_file statement_scan analysis lsp_message limits_file baseline baseline_diff})
# The targets write their inputs (and the analysis its output, with fsync)
# into scratch folders for every run: in memory where the machine has it, so
# that a stall of the disk is not taken for a hang.
scratch=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch=/dev/shm; fi

dictionary() {
  case $1 in
    project_files) echo vbp.dict ;;
    lsp_message) echo lsp.dict ;;
    limits_file) echo limits.dict ;;
    baseline | baseline_diff) echo json.dict ;;
    *) echo vb.dict ;;
  esac
}

# Copies target $1's seeds into folder $2, each named by its path, so that two
# files of one name in different folders are both kept.
copy_seeds() {
  local target=$1 into=$2 folders corpus extensions line
  folders=$(awk '$1 == "folders" { $1 = ""; print }' "$root/fuzz/seeds")
  line=$(awk -v t="$target" '$1 == t { $1 = ""; print }' "$root/fuzz/seeds")
  read -r corpus extensions <<<"$line"
  cp "$root/fuzz/corpus/$corpus/"* "$into/"
  for extension in $extensions; do
    for folder in $folders; do
      find "$root/$folder" -type f -iname "*.$extension" -print0 |
        while IFS= read -r -d '' file; do
          cp "$file" "$into/$(echo "${file#"$root"/}" | tr '/' '_')"
        done
    done
  done
}

pids=()
for t in "${targets[@]}"; do
  fuzzer=$build/fuzz/${t}_fuzzer
  [ -x "$fuzzer" ] || { echo "fuzz.sh: $fuzzer not built (make fuzz)" >&2; exit 2; }
  mkdir -p "$work/$t/corpus" "$work/$t/found"
  copy_seeds "$t" "$work/$t/corpus"
  TMPDIR=$scratch "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=3 \
    -print_final_stats=1 -dict="$root/fuzz/dict/$(dictionary "$t")" \
    -artifact_prefix="$work/$t/found/" "$work/$t/corpus" >"$work/$t/log" 2>&1 &
  pids+=($!)
done

failed=0
for k in "${!targets[@]}"; do
  t=${targets[$k]}
  status=0
  wait "${pids[$k]}" || status=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$t/log" | grep -o '[0-9]*$' || true)
  last=$(grep -E '^#[0-9]+' "$work/$t/log" | tail -1 | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' || true)
  echo "$t: ${runs:-?} executions, ${last:-no coverage line}"
  found=$(find "$work/$t/found" -type f)
  if [ -n "$found" ] || [ "$status" -ne 0 ]; then
    failed=1
    echo "$t: the fuzzer failed (exit status $status); its log: $work/$t/log" >&2
    for f in $found; do echo "$t: input that failed: $f" >&2; done
  fi
done

if [ "$failed" -eq 0 ] && [ -z "${FUZZ_WORK:-}" ]; then rm -rf "$work"; fi
exit "$failed"
