// Clearing, accumulating, merging and formatting the metric records.
#include "metrics/metric_records.h"

#include <cmath>
#include <stdexcept>

#include "source/checked_int.h"
#include "source/decimal.h"
#include "source/utf.h"

namespace qorvex {
namespace {

// An average held as tenths, written in its shortest form with a period:
// 3, 2.3, 0.5, -1.5.
std::u16string Tenths(int64_t tenths) {
  // The sign is written separately because integer division drops it: -5 tenths has the whole part
  // 0, yet must read -0.5.
  std::string out = tenths < 0 ? "-" : "";
  const int64_t magnitude = tenths < 0 ? -tenths : tenths;
  out += std::to_string(magnitude / 10);
  if (magnitude % 10 != 0) {
    out += '.';
    out += std::to_string(magnitude % 10);
  }
  return FromUtf8(out);
}

// floor(Sum * 10 / count + 0.5): the product in 32 bits, the rest in double.
int64_t AverageTenths(const MetricStat& s, int32_t count) {
  // A sum of 7 over 3 procedures gives 70 / 3 + 0.5 = 23.83, so 23 tenths, which Tenths writes as
  // 2.3.
  const int32_t sum10 = CheckedMul<int32_t>(s.Sum, 10, "sum of a metric times 10");
  return static_cast<int64_t>(std::floor(static_cast<double>(sum10) / count + 0.5));
}

std::u16string AverageField(const MetricStat& s, int32_t count) {
  return Tenths(AverageTenths(s, count)) + u" {" + Decimal(s.Min) + u"..." + Decimal(s.Max) + u"}";
}

// Averages the already rounded percentages of the procedures, so a short procedure weighs as much
// as a long one. Values 33 and 50 give 83 / 2 + 0.5 = 42, written as 42% {33%...50%}.
std::u16string PercentField(const MetricStat& s, int32_t count) {
  const auto average = static_cast<int64_t>(std::floor(static_cast<double>(s.Sum) / count + 0.5));
  return Decimal(average) + u"% {" + Decimal(s.Min) + u"%..." + Decimal(s.Max) + u"%}";
}

// The public count stands first and the private one in parentheses: counters {3, 5} read 5 (+3).
std::u16string ScopeField(const std::array<int32_t, 2>& counters) {
  return Decimal(counters[1]) + u" (+" + Decimal(counters[0]) + u")";
}

}  // namespace

// Answers a reference so that callers can count in place. The range test comes before the cast,
// which would turn a negative index into a huge one.
int32_t& ScopeCounter(std::array<int32_t, 2>& counters, int64_t index) {
  if (index < 0 || index > 1) throw std::out_of_range("subscript out of range: scope index");
  return counters[static_cast<size_t>(index)];
}

// Halves round up: 1 line of 8 is 12.5 and gives 13, 1 of 3 gives 33.
int32_t RoundedPercentage(int32_t part, int32_t whole) {
  if (whole == 0) return 0;
  const int32_t scaled = CheckedMul<int32_t>(part, 100, "line count times 100");
  return CheckedCast<int32_t>(std::floor(static_cast<double>(scaled) / whole + 0.5), "percentage");
}

// Min and Max keep their old values. That is harmless as long as ProcCount is 0, because the next
// value added or merged then overwrites both.
void ResetSummary(ModuleSummary& s) {
  s.ProcCount = 0;
  s.Par.Sum = 0;
  s.McCabe.Sum = 0;
  s.LOC.Sum = 0;
  s.Stmts.Sum = 0;
  s.CommentPct.Sum = 0;
  s.EmptyPct.Sum = 0;
  s.Indent.Sum = 0;
  s.DeclLOC = 0;
  s.LineLen = 0;
  s.GlobVars = {};
  s.Consts = {};
  s.Procs = {};
}

// `n` is the number of values already in `t`, without `v`. At 0 the value becomes both bounds;
// compared with a leftover Min of 0 instead, a first value of 4 would never become the minimum.
void AddStatValue(MetricStat& t, int32_t v, int32_t n) {
  t.Sum = CheckedAdd<int32_t>(t.Sum, v, "sum of a metric");
  if (n == 0) {
    t.Min = v;
    t.Max = v;
  } else {
    if (v < t.Min) t.Min = v;
    if (v > t.Max) t.Max = v;
  }
}

// `n` is the procedure count of the target before the merge, not that of the source. At 0 the
// bounds of the target mean nothing yet and are replaced.
void MergeStat(MetricStat& t, const MetricStat& u, int32_t n) {
  t.Sum = CheckedAdd<int32_t>(t.Sum, u.Sum, "sum of a metric");
  if (n == 0) {
    t.Min = u.Min;
    t.Max = u.Max;
  } else {
    if (u.Min < t.Min) t.Min = u.Min;
    if (u.Max > t.Max) t.Max = u.Max;
  }
}

void AddProcToSummary(ModuleSummary& s, const ProcMetrics& m) {
  const int32_t c = RoundedPercentage(m.Comment, m.Lines);
  const int32_t e = RoundedPercentage(m.Empty, m.Lines);
  // Every AddStatValue below needs the count without this procedure, so ProcCount is raised only
  // after the last of them.
  const int32_t n = s.ProcCount;
  AddStatValue(s.Par, m.Par, n);
  AddStatValue(s.McCabe, m.McCabe, n);
  AddStatValue(s.Stmts, m.Stmts, n);
  AddStatValue(s.LOC, m.LOC, n);
  AddStatValue(s.Indent, m.Indent, n);
  AddStatValue(s.CommentPct, c, n);
  AddStatValue(s.EmptyPct, e, n);
  // The line length is a maximum over the procedures and has no sum or average.
  if (m.LineLen > s.LineLen) s.LineLen = m.LineLen;
  CheckedIncrement(s.ProcCount, "procedure count");
}

void MergeSummary(ModuleSummary& t, const ModuleSummary& s) {
  // Taken before ProcCount grows at the end; with the new count, a first merge would compare
  // against bounds that were never set.
  const int32_t n = t.ProcCount;
  MergeStat(t.Par, s.Par, n);
  MergeStat(t.McCabe, s.McCabe, n);
  MergeStat(t.LOC, s.LOC, n);
  MergeStat(t.Stmts, s.Stmts, n);
  MergeStat(t.CommentPct, s.CommentPct, n);
  MergeStat(t.EmptyPct, s.EmptyPct, n);
  MergeStat(t.Indent, s.Indent, n);
  t.DeclLOC = CheckedAdd<int32_t>(t.DeclLOC, s.DeclLOC, "declaration lines");
  if (s.LineLen > t.LineLen) t.LineLen = s.LineLen;
  for (size_t k = 0; k < 2; ++k) {
    t.GlobVars[k] = CheckedAdd<int32_t>(t.GlobVars[k], s.GlobVars[k], "variable count");
    t.Consts[k] = CheckedAdd<int32_t>(t.Consts[k], s.Consts[k], "constant count");
    t.Procs[k] = CheckedAdd<int32_t>(t.Procs[k], s.Procs[k], "procedure count");
  }
  t.ProcCount = CheckedAdd<int32_t>(t.ProcCount, s.ProcCount, "procedure count");
}

// ProcCount must not be 0, since every average divides by it; Analyse_Module tests this before the
// call. The columns follow the table and not the order of the fields in ModuleSummary.
std::u16string FormatAverageRow(const ModuleSummary& s) {
  const int32_t n = s.ProcCount;
  return AverageField(s.Par, n) + u'\t' + AverageField(s.McCabe, n) + u'\t' +
         AverageField(s.Indent, n) + u'\t' + AverageField(s.LOC, n) + u'\t' +
         AverageField(s.Stmts, n) + u'\t' + PercentField(s.CommentPct, n) + u'\t' +
         PercentField(s.EmptyPct, n) + u'\t' + Decimal(s.LineLen);
}

// Uses sums and counters only, so it also works for a module without procedures. The lines of code
// join both parts of the module: 12 declaration lines and 88 in procedures give 100.
std::u16string FormatModuleRow(const ModuleSummary& s) {
  const int32_t loc = CheckedAdd<int32_t>(s.DeclLOC, s.LOC.Sum, "lines of code");
  return Decimal(loc) + u'\t' + Decimal(s.Stmts.Sum) + u'\t' + ScopeField(s.GlobVars) + u'\t' +
         ScopeField(s.Consts) + u'\t' + ScopeField(s.Procs);
}

}  // namespace qorvex
