#!/usr/bin/env bash
# Writes what a build of `qorvex` prints for the example project, the test
# fixtures and (when given) generated projects, one file per command, so that
# two builds can be compared byte for byte with `diff -r`:
#   tools/snapshot_outputs.sh QORVEX OUT_DIR [GENERATED_PROJECT_DIR...]
# QORVEX_IDE names the desktop host whose --help is recorded too (by default
# the one beside QORVEX in the build tree, when it is there). The inputs are
# recorded side by side, SNAPSHOT_JOBS (4) groups of commands at a time. The
# outputs of generated projects, which run to gigabytes, are kept as their
# SHA-256 sums; their coupling matrix is left out past 10,000 modules (some
# 10^8 cells).
set -uo pipefail

qorvex=$(realpath "$1") out=$(realpath -m "$2")
shift 2
ide=${QORVEX_IDE:-$(dirname "$qorvex")/../qorvex-ide/qorvex-ide}
repo=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
# Files the runs write (baselines, graphs, limits) live in a scratch folder;
# commands that name them run inside it, so that their paths print the same
# from run to run.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Runs start in the repository with relative paths, so that snapshots of two
# checkouts in different folders compare equal.
cd "$repo"

# run NAME ARGS...: the output, standard error and exit status of one command
# (with `digest` set, the output's SHA-256 sum in place of the output).
digest=""
run() {
  local label=$1
  shift
  # The scratch folder's name differs from run to run: outputs name it SCRATCH.
  if [ -n "$digest" ]; then
    "$qorvex" "$@" 2>"$out/$label.err" | sed "s|$scratch|SCRATCH|g" | sha256sum >"$out/$label.out.sha256"
    echo "${PIPESTATUS[0]}" >"$out/$label.status"
  else
    "$qorvex" "$@" 2>"$out/$label.err" | sed "s|$scratch|SCRATCH|g" >"$out/$label.out"
    echo "${PIPESTATUS[0]}" >"$out/$label.status"
  fi
  sed -i "s|$scratch|SCRATCH|g" "$out/$label.err"
}
jobs_max=${SNAPSHOT_JOBS:-4}
# group COMMANDS...: runs a shell function in the background, at most
# jobs_max at a time; `wait` at the end collects them.
group() {
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n; done
  "$@" &
}
# keep NAME FILE: a file a run wrote, kept beside its output.
keep() {
  if [ ! -e "$2" ]; then
    echo "(not written)" >"$out/$1"
  elif [ -n "$digest" ]; then
    sha256sum <"$2" >"$out/$1.sha256"
  else
    cp "$2" "$out/$1"
  fi
}

# Help, version and wrong usage.
run help --help
run help-analyse --help analyse
run analyse-help analyse --help
run inspect-help inspect --help
run diff-help diff --help
run version --version
example=examples/Haushaltsbuch/Haushaltsbuch.vbp
usage_cases=(
  "no-command|"
  "unknown-command|frobnicate"
  "unknown-option|analyse --frobnicate $example"
  "missing-value|analyse $example --format"
  "bad-format|analyse --format yaml $example"
  "bad-table|analyse --table nothing $example"
  "no-path|analyse -q"
  "bad-top|analyse -q --top x $example"
  "negative-top|analyse -q --top -1 $example"
  "bad-sort|analyse -q --sort McCabbe $example"
  "bad-sort-direction|analyse -q --sort McCabe:up $example"
  "bad-limit|analyse -q --limit McCabe $example"
  "unknown-limit|analyse -q --limit Nothing=3 $example"
  "bad-limit-value|analyse -q --limit McCabe=x $example"
  "missing-limit-file|analyse -q --limit-file nothere.limits $example"
  "directory-limit-file|analyse -q --no-timing --limit-file examples $example"
  "missing-baseline|analyse -q --limit McCabe=2 --baseline nothere.json $example"
  "directory-baseline|analyse -q --no-timing --limit McCabe=2 --baseline examples $example"
  "coupling-with-table|analyse -q --coupling modGlobals --table modules $example"
  "coupling-with-limit|analyse -q --coupling modGlobals --limit McCabe=2 $example"
  "coupling-sarif|analyse -q --coupling modGlobals --format sarif $example"
  "coupling-all-projects|analyse -q --coupling modGlobals --all-projects $example"
  "matrix-and-references|analyse -q --coupling-matrix --references $example"
  "matrix-with-sort|analyse -q --coupling-matrix --sort McCabe $example"
  "matrix-warnings|analyse -q --coupling-matrix --format warnings $example"
  "graph-bad-name|analyse -q --coupling-graph graph.png $example"
  "graph-with-format|analyse -q --coupling-graph - --format json $example"
  "all-projects-and-project|analyse -q --all-projects --project #1 $example"
  "unknown-project|analyse -q --project Nothing $example"
  "unknown-module|analyse -q --module Nothing $example"
  "bad-encoding|analyse -q --encoding NOTHING-1 $example"
  "version-operand|--version x"
  "inspect-unknown-option|inspect --frobnicate $example"
  "diff-one-file|diff only.json"
  "diff-missing|diff nothere.json nothere2.json"
)
for entry in "${usage_cases[@]}"; do
  # Word splitting of the arguments is wanted here.
  # shellcheck disable=SC2086
  run "usage-${entry%%|*}" ${entry#*|}
done
if [ -x "$ide" ]; then
  # The usage line names the program by its path, which differs from build to build.
  ide=$(realpath "$ide")
  QT_QPA_PLATFORM=offscreen "$ide" --help 2>"$out/ide-help.err" | sed "s|$ide|qorvex-ide|" \
    >"$out/ide-help.out"
  echo "${PIPESTATUS[0]}" >"$out/ide-help.status"
fi

limits=(--limit McCabe=2,LOC=5,Indent=1,module.LOC=20,Proc=2)
printf '# limits\nMcCabe = 2\nLOC = 5\n\nmodule.LOC = 20\n' >"$scratch/limits"

inputs=(
  examples/Haushaltsbuch/Haushaltsbuch.vbp
  tests/platform/vbfiles/fixtures/basic/Basic.vbp
  tests/platform/vbfiles/fixtures/all.vbg
  tests/platform/vbfiles/fixtures/empty/Empty.vbp
  tests/platform/vbfiles/fixtures
)
fixed=${#inputs[@]}
for dir in "$@"; do inputs+=("$dir"); done

# Each function records one group of commands for $input under $name; the
# groups of one input are independent of each other.
tables_group() {
  run "$name.inspect" inspect "$input"
  for table in procedures averages modules; do
    run "$name.analyse-$table" analyse -q --format tsv --table "$table" "$input"
    run "$name.analyse-$table-csv" analyse -q --format csv --table "$table" "$input"
  done
}
format_group() {
  local format=$1
  # The summary's time differs from run to run.
  run "$name.analyse-$format" analyse -q --no-timing --format "$format" "$input"
  run "$name.all-projects-$format" analyse -q --no-timing --all-projects --format "$format" "$input"
  run "$name.sort-top-$format" analyse -q --no-timing --sort McCabe --sort module.LOC:asc --top 3 \
    --format "$format" "$input"
  run "$name.sort-text-$format" analyse -q --no-timing --sort proc.Proc --format "$format" "$input"
}
limits_group() {
  for format in text tsv json csv warnings sarif checkstyle; do
    run "$name.limits-$format" analyse -q --no-timing "${limits[@]}" --format "$format" "$input"
  done
  run "$name.limit-file" analyse -q --no-timing --limit-file "$scratch/limits" "$input"
}
# Baselines: saved, then held against, then compared with the example's.
baseline_group() {
  local dir="$scratch/$name"
  mkdir -p "$dir"
  run "$name.save-baseline" analyse -q --no-timing --format tsv --table modules \
    --save-baseline "$dir/base.json" "$input"
  keep "$name.baseline.json" "$dir/base.json"
  run "$name.example-baseline" analyse -q --no-timing -o /dev/null --save-baseline "$dir/example.json" \
    "$example"
  for format in text json sarif warnings; do
    run "$name.baseline-$format" analyse -q --no-timing --limit McCabe=1,LOC=3 --baseline "$dir/base.json" \
      --format "$format" "$input"
    run "$name.example-baseline-$format" analyse -q --no-timing --limit McCabe=1,LOC=3 \
      --baseline "$dir/example.json" --format "$format" "$input"
  done
  for format in text tsv json; do
    (cd "$dir" && run "$name.diff-$format" diff --format "$format" example.json base.json)
    (cd "$dir" && run "$name.diff-same-$format" diff --format "$format" base.json base.json)
  done
}
# Coupling printouts: of the first module, the matrix, the references, the graph.
coupling_group() {
  local format=$1 module modules
  module=$("$qorvex" analyse -q --format tsv --table modules "$input" 2>/dev/null | sed -n 2p | cut -f1)
  modules=$("$qorvex" analyse -q --format tsv --table modules "$input" 2>/dev/null | wc -l)
  run "$name.coupling-$format" analyse -q --coupling "${module:-none}" --format "$format" "$input"
  if [ "$modules" -le 10002 ]; then
    run "$name.matrix-$format" analyse -q --coupling-matrix --format "$format" "$input"
  fi
  run "$name.references-$format" analyse -q --references --format "$format" "$input"
}
graph_group() {
  local dir="$scratch/$name-graph"
  mkdir -p "$dir"
  run "$name.graph" analyse -q --coupling-graph - "$input"
  run "$name.graph-file" analyse -q --coupling-graph "$dir/graph.dot" "$input"
  keep "$name.graph.dot" "$dir/graph.dot"
}

for i in "${!inputs[@]}"; do
  input=${inputs[$i]}
  name=$(echo "${input#/}" | tr '/' '_')
  if [ "$i" -ge "$fixed" ]; then digest=1; fi
  group tables_group
  for format in text tsv json csv; do group format_group "$format"; done
  group limits_group
  group baseline_group
  for format in text tsv json csv; do group coupling_group "$format"; done
  group graph_group
done
wait
