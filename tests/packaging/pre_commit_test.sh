#!/usr/bin/env bash
# The hook of .pre-commit-hooks.yaml run by the real pre-commit, as a
# repository that uses it runs it: a scratch repository with a Visual Basic
# project and a limits file, its .pre-commit-config.yaml naming a repository
# that holds this tree's manifest, and `git commit` running the hook.
#   pre_commit_test.sh SOURCE_DIR QORVEX
set -u
source_dir=$1 qorvex=$2
if ! command -v pre-commit >/dev/null; then
  echo "skipped: pre-commit is not installed (Debian package pre-commit)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Nothing of the user's: a home, a pre-commit cache and git identity of our own.
export HOME=$work/home PRE_COMMIT_HOME=$work/cache GIT_CONFIG_NOSYSTEM=1
export GIT_AUTHOR_NAME=Test GIT_AUTHOR_EMAIL=test@example.invalid
export GIT_COMMITTER_NAME=Test GIT_COMMITTER_EMAIL=test@example.invalid
export PATH="$(cd "$(dirname "$qorvex")" && pwd):$PATH"
mkdir "$HOME"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The hooks' repository: this tree's manifest, committed.
hooks=$work/hooks
git init -q -b main "$hooks"
cp "$source_dir/.pre-commit-hooks.yaml" "$hooks/"
git -C "$hooks" add . && git -C "$hooks" commit -qm hooks

repo=$work/repo
git init -q -b main "$repo"
cd "$repo"
mkdir src
printf 'Type=Exe\r\nModule=modMain; modMain.bas\r\nName="Demo"\r\n' >src/Demo.vbp
# Check: McCabe 3, at the limit; every further If raises it by one.
module() {
  printf 'Attribute VB_Name = "modMain"\r\nPublic Function Check(ByVal n As Long) As Long\r\n'
  for i in $(seq "$1"); do printf '    If n > %d Then Check = %d\r\n' "$i" "$i"; done
  printf 'End Function\r\n'
}
module 2 >src/modMain.bas
printf 'McCabe = 3\n' >.qorvex-limits
cat >.pre-commit-config.yaml <<YAML
repos:
  - repo: $hooks
    rev: $(git -C "$hooks" rev-parse HEAD)
    hooks:
      - id: qorvex-limits
YAML
pre-commit install >/dev/null || fail "pre-commit install"

# pre-commit's status line: the hook's name padded with dots to 79 columns.
status_line() { local dots; dots=$(printf '%*s' $((79 - ${#1} - ${#2})) '' | tr ' ' .); echo "$1$dots$2"; }

# expect_commit MESSAGE STATUS EXPECTED_OUTPUT: git commit -q, its exit status
# and everything it printed.
expect_commit() {
  local output status=0
  output=$(git commit -q -m "$1" 2>&1) || status=$?
  [ "$status" = "$2" ] || fail "commit '$1': exit status $status, expected $2"
  [ "$output" = "$3" ] || fail "commit '$1' printed:
$output
expected:
$3"
}

git add -A
expect_commit within 0 "[INFO] Initializing environment for $hooks.
$(status_line "qorvex limits" Passed)"
[ "$(git log --format=%s)" = within ] || fail "the commit within the limits is not in the history"

module 4 >src/modMain.bas
git add -A
expect_commit over 1 "$(status_line "qorvex limits" Failed)
- hook id: qorvex-limits
- exit code: 3

src/modMain.bas:2:1: warning: McCabe 5 exceeds 3 [McCabe] (Check)"
[ "$(git log --format=%s)" = within ] || fail "the commit over the limit went through"

# A change that touches no Visual Basic file does not run the hook at all.
git reset -q --hard
echo notes >README.txt
git add README.txt
expect_commit notes 0 "$(status_line "qorvex limits" "(no files to check)Skipped")"

[ $failures = 0 ] && echo "pre-commit: the hook refuses the commit over the limit and passes the others"
exit $((failures > 0))
