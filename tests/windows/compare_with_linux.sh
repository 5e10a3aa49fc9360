#!/usr/bin/env bash
# compare_with_linux.sh LINUX_BUILD WINDOWS_BUILD SOURCE_DIR WINE_PREFIX
#
# Runs the Linux qorvex and qorvex.exe under Wine on the same inputs, from
# the same folder, and compares standard output, standard error, the exit
# status and the files written, byte for byte: the example project, the
# loader's fixtures, projects in CP1251, CP932 and GBK, Windows paths, the
# files written and read in a folder named beyond ASCII, a
# generated project of a million lines, and every code page the Windows
# build knows.
set -uo pipefail
linux_build=$1 windows_build=$2 source_dir=$3 wine_prefix=$4
linux=$linux_build/apps/qorvex/qorvex
windows=$windows_build/qorvex.exe
wine_run=$source_dir/tools/wine_run.sh
scratch=$(mktemp -d "${TMPDIR:-/tmp}/qorvex-windows-comparison-XXXXXX")
trap '[ -n "${QORVEX_KEEP_SCRATCH:-}" ] || rm -rf "$scratch"' EXIT
cd "$source_dir" || exit 1

passed=0 failed=0
# The Windows build finds its stand-in dot.exe on PATH as the Linux build
# finds its dot.
export PATH="$linux_build/tests/windows/dot:$PATH"
export WINEPATH
WINEPATH=$("$wine_run" "$wine_prefix" winepath -w "$windows_build/tests/windows/dot" 2>/dev/null)

# check NAME ARGS...: both programs with ARGS; outputs must agree.
check() {
  local name=$1
  shift
  local l=$scratch/linux w=$scratch/windows
  rm -rf "$l" "$w"
  mkdir -p "$l" "$w"
  "$linux" "$@" >"$l/stdout" 2>"$l/stderr"
  echo "$?" >"$l/status"
  "$wine_run" "$wine_prefix" "$windows" "$@" >"$w/stdout.wine" 2>"$w/stderr"
  echo "$?" >"$w/status"
  # The one difference there must be: an absolute folder is on drive Z:,
  # Wine's name for Linux's root, so SARIF's file URI names it.
  sed 's|file:///Z:/|file:///|g' "$w/stdout.wine" >"$w/stdout"
  rm "$w/stdout.wine"
  compare "$name" "$l" "$w"
}

# compare NAME LINUX_DIR WINDOWS_DIR
compare() {
  if diff -r "$2" "$3" >"$scratch/diff"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $1"
    head -n 40 "$scratch/diff"
  fi
}

example=examples/Haushaltsbuch/Haushaltsbuch.vbp
fixtures=tests/platform/vbfiles/fixtures
ours=tests/windows/fixtures
for format in text tsv json csv warnings sarif checkstyle; do
  check "example, $format" analyse -q --no-timing --format "$format" "$example"
done
check "example, inspect" inspect "$example"
check "example, matrix and references" analyse -q --no-timing --coupling-matrix --references "$example"
check "fixtures, group" analyse -q --no-timing "$fixtures/all.vbg"
check "fixtures, folder" analyse -q --no-timing --format json "$fixtures"
check "fixtures, inspect" inspect "$fixtures/all.vbg" "$fixtures/empty/Empty.vbp"
check "CP1251" analyse -q --no-timing --encoding CP1251 "$ours/cp1251/Buchhaltung.vbp"
check "CP1251, json" analyse -q --no-timing --format json --encoding WINDOWS-1251 "$ours/cp1251/Buchhaltung.vbp"
check "CP932" analyse -q --no-timing --encoding CP932 "$ours/cp932/Kaikei.vbp"
check "CP932, inspect" inspect --encoding CP932 "$ours/cp932/Kaikei.vbp"
check "GBK" analyse -q --no-timing --encoding GBK "$ours/gbk/Caiwu.vbp"
check "GBK, sarif" analyse -q --no-timing --format sarif --encoding CP936 "$ours/gbk/Caiwu.vbp"
check "GBK's bytes read as UTF-8" analyse -q --no-timing --format json --encoding UTF-8 "$ours/gbk/Caiwu.vbp"
check "paths beyond ASCII, backslashes and case" inspect "$ours/paths/Über 数据/Pfade.vbp"
check "paths, analyse" analyse -q --no-timing "$ours/paths/Über 数据/Pfade.vbp"
check "a missing input" analyse -q "$ours/nothing here.vbp"
check "wrong usage" analyse --format xml "$example"
check "an unknown encoding" analyse --encoding NO-SUCH-CODE-PAGE "$example"

# Files written with -o, and the graph drawn by (the stand-in for) dot.
for system in linux windows; do
  out=$scratch/out-$system
  mkdir -p "$out"
  program=("$linux")
  [ "$system" = windows ] && program=("$wine_run" "$wine_prefix" "$windows")
  {
    "${program[@]}" analyse -q --no-timing --format json -o "$out/result.json" "$example" &&
      "${program[@]}" analyse -q --no-timing -o "$out/result.json" "$example" &&
      "${program[@]}" analyse -q --coupling-graph "$out/graph.svg" "$example" &&
      "${program[@]}" analyse -q --coupling-graph "$out/graph.dot" "$example"
    echo "$?"
  } >"$scratch/log-$system" 2>&1
  mv "$scratch/log-$system" "$out/log"
done
compare "-o replaces a file; the graph drawn by dot" "$scratch/out-linux" "$scratch/out-windows"

# A project in a folder named beyond ASCII, and each output that writes or
# reads a file there: -o, a baseline saved and read, the limits file found
# above the project, the graph, SARIF's absolute source root. Both systems
# run in the same folder, one after the other.
for system in linux windows; do
  run=$scratch/run
  rm -rf "$run"
  mkdir -p "$run/Ü 数/结果 Ö"
  cp -r examples/Haushaltsbuch/. "$run/Ü 数/"
  program=("$linux")
  [ "$system" = windows ] && program=("$wine_run" "$wine_prefix" "$windows")
  vbp="Ü 数/Haushaltsbuch.vbp"
  out="Ü 数/结果 Ö"
  (
    cd "$run" || exit 1
    "${program[@]}" analyse -q --no-timing -o "$out/Ergebnis.txt" "$vbp"
    echo "text $?"
    "${program[@]}" analyse -q --no-timing --save-baseline "$out/Basis 数.json" -o "$out/erste.json" \
      --format json "$vbp"
    echo "baseline saved $?"
    "${program[@]}" analyse -q --no-timing --baseline "$out/Basis 数.json" --limit McCabe=5 "$vbp"
    echo "baseline read $?"
    "${program[@]}" diff "$out/Basis 数.json" "$out/Basis 数.json"
    echo "diff $?"
    "${program[@]}" analyse -q --no-timing --format sarif -o "$out/Befunde.sarif" "$vbp"
    echo "sarif $?"
    "${program[@]}" analyse -q --coupling-graph "$out/Graph 图.svg" "$vbp"
    echo "graph $?"
  ) >"$scratch/log-$system" 2>&1
  rm -rf "$scratch/unicode-$system"
  mv "$run/$out" "$scratch/unicode-$system"
  sed -i 's|file:///Z:/|file:///|g' "$scratch/unicode-$system/Befunde.sarif"
  mv "$scratch/log-$system" "$scratch/unicode-$system/log"
done
rm -rf "$scratch/run"
compare "outputs in a folder named beyond ASCII" "$scratch/unicode-linux" "$scratch/unicode-windows"

# Every code page of the Windows build reads every byte and every pair of
# bytes as iconv does on Linux.
for code_page in WINDOWS-1250 CP1250 WINDOWS-1251 CP1251 WINDOWS-1252 CP1252 WINDOWS-1253 \
  CP1253 WINDOWS-1254 CP1254 WINDOWS-1256 CP1256 WINDOWS-1257 CP1257 WINDOWS-874 CP874 \
  CP932 WINDOWS-31J SHIFT_JIS SJIS CP936 GBK CP949 UHC CP950 BIG5 ISO-8859-1 LATIN1 ISO-8859-2 \
  ISO-8859-3 ISO-8859-4 ISO-8859-5 ISO-8859-6 ISO-8859-9 ISO-8859-13 ISO-8859-15 KOI8-R \
  CP437 CP737 CP775 CP850 CP852 CP855 CP857 CP860 CP861 CP862 CP863 CP865 CP866 cp1252 \
  UTF-8 utf8; do
  # UTF-8's longer forms too: three and four bytes.
  long=()
  [ "$code_page" = UTF-8 ] && long=(--long)
  mkdir -p "$scratch/cp-linux" "$scratch/cp-windows"
  "$linux_build/tests/windows/code_page_dump" "$code_page" "${long[@]}" >"$scratch/cp-linux/dump" 2>&1
  "$wine_run" "$wine_prefix" "$windows_build/tests/windows/code_page_dump.exe" "$code_page" "${long[@]}" \
    >"$scratch/cp-windows/dump" 2>&1
  compare "code page $code_page" "$scratch/cp-linux" "$scratch/cp-windows"
  rm -rf "$scratch/cp-linux" "$scratch/cp-windows"
done

# A name Linux knows whose Windows code page reads otherwise is refused as
# an unknown one is.
"$linux" analyse --encoding NO-SUCH-CODE-PAGE "$example" 2>&1 | sed 's/NO-SUCH-CODE-PAGE/CP1255/' \
  >"$scratch/refused-linux"
"$wine_run" "$wine_prefix" "$windows" analyse --encoding CP1255 "$example" >"$scratch/refused-windows" 2>&1
mkdir -p "$scratch/r-linux" "$scratch/r-windows"
mv "$scratch/refused-linux" "$scratch/r-linux/out"
mv "$scratch/refused-windows" "$scratch/r-windows/out"
compare "CP1255 refused on Windows" "$scratch/r-linux" "$scratch/r-windows"

# A generated project of a million lines.
generated=$scratch/generated
"$linux_build/bench/qorvex-genproject" --lines 1000000 --seed 25 --out "$generated" >/dev/null
check "a million lines" analyse -q --no-timing "$generated/Generated.vbp"
check "a million lines, json" analyse -q --no-timing --format json "$generated/Generated.vbp"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
