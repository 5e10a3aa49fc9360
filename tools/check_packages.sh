#!/usr/bin/env bash
# Checks the Debian packages of `make deb` as a user meets them: lintian
# first, then (as root) installs them with dpkg on this machine, runs what
# they hold and removes them again.
#   tools/check_packages.sh BUILD      (the packages are in BUILD/packages)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
built_qorvex=$build/apps/qorvex/qorvex
version=$("$built_qorvex" --version | sed 's/^qorvex //')
arch=$(dpkg --print-architecture)
cli=$build/packages/qorvex_${version}_${arch}.deb
ide=$build/packages/qorvex-ide_${version}_${arch}.deb

fail() { echo "check_packages: $*" >&2; exit 1; }
for deb in "$cli" "$ide"; do [ -f "$deb" ] || fail "no package $deb (make deb writes it)"; done

# Errors fail the check; warnings are printed for the record.
echo "lintian:"
lintian --fail-on error "$cli" "$ide" 2> >(grep -v 'running with root privileges' >&2)

# The command line's package must not pull in Qt.
depends=$(dpkg-deb -f "$cli" Depends)
echo "qorvex depends on: $depends"
if grep -qi qt <<<"$depends"; then fail "qorvex depends on Qt: $depends"; fi
[ "$(dpkg-deb -f "$cli" Suggests)" = graphviz ] || fail "qorvex does not suggest graphviz"
ide_depends=$(dpkg-deb -f "$ide" Depends)
grep -q "qorvex (= $version)" <<<"$ide_depends" || fail "qorvex-ide does not depend on qorvex $version: $ide_depends"
grep -q libqt6widgets6 <<<"$ide_depends" || fail "qorvex-ide does not depend on Qt Widgets: $ide_depends"

if [ "$(id -u)" != 0 ]; then
  echo "check_packages: installing needs root; skipped dpkg -i and what follows it"
  exit 0
fi
if dpkg-query -W -f='${Status}' qorvex 2>/dev/null | grep -q "install ok installed"; then
  echo "check_packages: a package qorvex is installed already; skipped dpkg -i so as to leave it alone"
  exit 0
fi

trap 'dpkg -r qorvex-ide qorvex >/dev/null' EXIT
dpkg -i "$cli" "$ide"

[ "$(/usr/bin/qorvex --version)" = "qorvex $version" ] || fail "installed qorvex --version: $(/usr/bin/qorvex --version)"
# The installed command measures the example exactly as the built one does.
example=examples/Haushaltsbuch/Haushaltsbuch.vbp
installed_status=0 built_status=0
installed=$(/usr/bin/qorvex analyse -q --no-timing "$example" 2>&1) || installed_status=$?
built=$("$built_qorvex" analyse -q --no-timing "$example" 2>&1) || built_status=$?
[ "$installed" = "$built" ] && [ $installed_status = $built_status ] ||
  fail "installed qorvex analyse differs from the built one (status $installed_status, not $built_status)"
for page in qorvex qorvex-ide QorvexAddIn; do
  [ "$(man -w $page)" = /usr/share/man/man1/$page.1.gz ] || fail "man -w $page: $(man -w $page)"
done
# bash-completion loads the completion on first use, as on a Tab.
completion=$(bash -c 'source /usr/share/bash-completion/bash_completion
  __load_completion qorvex || exit 1
  COMP_WORDS=(qorvex analyse --for) COMP_CWORD=2; _qorvex; echo "${COMPREPLY[*]}"')
[ "$completion" = --format ] || fail "completion of 'qorvex analyse --for': '$completion'"
[ -f /usr/share/zsh/vendor-completions/_qorvex ] || fail "no zsh completion"
QT_QPA_PLATFORM=offscreen /usr/bin/qorvex-ide --help >/dev/null || fail "qorvex-ide --help failed"
echo "installed: qorvex $version (--version, analyse, man -w, bash completion), qorvex-ide (--help, man -w)"

trap - EXIT
dpkg -r qorvex-ide qorvex
for file in /usr/bin/qorvex /usr/bin/qorvex-ide /usr/bin/QorvexAddIn /usr/share/man/man1/qorvex.1.gz; do
  [ ! -e "$file" ] || fail "$file is still there after dpkg -r"
done
echo "removed again"
