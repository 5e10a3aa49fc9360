#!/usr/bin/env bash
# The bash completion of qorvex, run as bash runs it on a Tab: the words of
# the line in COMP_WORDS, the candidates read back from COMPREPLY.
#   completion_test.sh QORVEX COMPLETION_DIR
set -u
qorvex=$1 completion_dir=$2
source "$completion_dir/qorvex.bash"
failures=0 passed=0

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/a" "$dir/b"
printf 'Attribute VB_Name = "modMain"\r\nSub P()\r\nEnd Sub\r\n' >"$dir/a/M.bas"
printf 'Type=Exe\r\nModule=modMain; M.bas\r\nName="Alpha"\r\n' >"$dir/a/Alpha.vbp"
# A name that a shell would run if completion evaluated what it reads.
printf 'Type=Exe\r\nName="$(touch %s/ran) x"\r\n' "$dir" >"$dir/b/Odd.vbp"

# complete EXPECTED WORD...: the candidates for the last word, joined by blanks.
complete_line() {
  local expected=$1
  shift
  COMP_WORDS=("$qorvex" "$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _qorvex
  local got="${COMPREPLY[*]}"
  if [[ $got == "$expected" ]]; then
    passed=$((passed + 1))
  else
    echo "FAIL: qorvex $*"
    echo "  expected: $expected"
    echo "  got:      $got"
    failures=$((failures + 1))
  fi
}

complete_line "analyse" an
complete_line "diff" d
complete_line "text tsv json" diff --format ""
complete_line "--output" diff --ou
complete_line "--help --version" --
complete_line "--format" analyse --fo
complete_line "--output" inspect --ou
complete_line "text tsv json csv warnings sarif checkstyle html gitlab sonar markdown" analyse --format ""
complete_line "tsv" analyse --format = ts
complete_line "McCabe" analyse --sort McC
complete_line "proc.Proc" analyse --sort = proc.P
complete_line "module.LOC" analyse --sort module.L
complete_line "McCabe=" analyse --limit McC
complete_line "McCabe=10,Indent=" analyse --limit McCabe=10,Ind
complete_line "$dir/a/Alpha.vbp" analyse -qo "$dir/a/Al"
complete_line "$dir/a" analyse --source-root "$dir/a"
complete_line "procedures averages modules" analyse --table = ""
complete_line "none some all" inspect --warnings ""
complete_line "Alpha \\\$\\(touch\\ $dir/ran\\)\\ x" analyse "$dir/a/Alpha.vbp" "$dir/b" --project ""
complete_line "Alpha" analyse "$dir" --project A
complete_line "modMain \\(alle\\ Module\\)" analyse "$dir" --module ""
complete_line "\\(alle\\ Module\\)" analyse "$dir" --project "#2" --module ""
# The modules alone: the list's entry for all of them is no module.
complete_line "modMain" analyse "$dir" --coupling ""
complete_line "modMain" analyse "$dir" --coupling = m
# The value of --coupling is no path.
complete_line "Alpha" analyse --coupling "$dir/b/Odd.vbp" "$dir/a/Alpha.vbp" --project ""
complete_line "$dir/a/Alpha.vbp" analyse -q --format tsv "$dir/a/"
complete_line "" analyse --module ""  # no paths yet: no names
complete_line "$dir/a/Alpha.vbp" analyse --coupling-graph "$dir/a/Al"
# The value of --coupling-graph is no path to measure.
complete_line "modMain" analyse --coupling-graph "$dir/g.dot" "$dir/a/Alpha.vbp" --module m

if [[ -e $dir/ran ]]; then
  echo "FAIL: a name read from a project file was run"
  failures=$((failures + 1))
fi
if command -v zsh >/dev/null; then
  if zsh -n "$completion_dir/_qorvex"; then passed=$((passed + 1)); else failures=$((failures + 1)); fi
fi
echo "$passed passed, $failures failed"
((failures == 0))
