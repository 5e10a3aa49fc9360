#!/usr/bin/env bash
# The command line alone as a user builds it: `make install-cli` configures
# with Qt hidden from CMake, builds only the command, and installs it
# stripped with its manual page and completions.
#   tools/check_cli_build.sh [BUILD]      (builds in BUILD-cli, default build-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "check_cli_build: $*" >&2; exit 1; }

make install-cli BUILD="$build" PREFIX="$prefix"

built=$(find "$build-cli" -type f -perm -u+x ! -path '*/CMakeFiles/*' -printf '%P\n' | sort)
[ "$built" = apps/qorvex/qorvex ] || fail "the build made more than the command: $built"
installed=$(cd "$prefix" && find . -type f | sort)
expected=$(printf '%s\n' ./bin/qorvex ./share/bash-completion/completions/qorvex \
  ./share/man/man1/qorvex.1 ./share/zsh/site-functions/_qorvex)
[ "$installed" = "$expected" ] || fail "installed: $installed"
# A stripped binary has no symbol table left.
if readelf -S "$prefix/bin/qorvex" | grep -q '\.symtab'; then fail "bin/qorvex is not stripped"; fi
[ "$("$prefix/bin/qorvex" --version)" = "$("$build-cli/apps/qorvex/qorvex" --version)" ] ||
  fail "the installed command does not run"
echo "command line alone: built only qorvex, installed $(du -k "$prefix/bin/qorvex" | cut -f1) KiB stripped"
