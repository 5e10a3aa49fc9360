// The metric records: one procedure's measurements, one metric accumulated
// over procedures, and the summary of a module or a run, with the routines
// that clear, accumulate, merge and format them. All fields are 32-bit and
// every addition is checked.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qorvex {

struct MetricStat {
  int32_t Sum = 0;
  int32_t Min = 0;
  int32_t Max = 0;
};

struct ProcMetrics {
  int32_t Par = 0;
  int32_t McCabe = 0;
  int32_t Stmts = 0;
  int32_t Lines = 0;
  int32_t LOC = 0;
  int32_t Comment = 0;
  int32_t Empty = 0;
  int32_t LineLen = 0;
  int32_t Indent = 0;
  int32_t Calls = 0;
  std::array<int32_t, 4> DataIn{};   // indices 1..3 by name kind; 0 unused
  std::array<int32_t, 4> DataOut{};  // indices 1..3 by name kind; 0 unused
};

struct ModuleSummary {
  MetricStat Par;
  MetricStat McCabe;
  MetricStat Stmts;
  MetricStat LOC;
  int32_t DeclLOC = 0;
  MetricStat CommentPct;
  MetricStat EmptyPct;
  int32_t LineLen = 0;
  MetricStat Indent;
  int32_t ProcCount = 0;
  std::array<int32_t, 2> GlobVars{};  // 0 private, 1 public or friend
  std::array<int32_t, 2> Consts{};
  std::array<int32_t, 2> Procs{};
};

void ResetSummary(ModuleSummary& s);
void AddStatValue(MetricStat& t, int32_t v, int32_t n);
void MergeStat(MetricStat& t, const MetricStat& u, int32_t n);
void AddProcToSummary(ModuleSummary& s, const ProcMetrics& m);
void MergeSummary(ModuleSummary& t, const ModuleSummary& s);
std::u16string FormatAverageRow(const ModuleSummary& s);
std::u16string FormatModuleRow(const ModuleSummary& s);

// floor(part * 100 / whole + 0.5), 0 when whole is 0; the product is checked.
int32_t RoundedPercentage(int32_t part, int32_t whole);

// Scope counters are indexed 0..1; anything else is a subscript error.
int32_t& ScopeCounter(std::array<int32_t, 2>& counters, int64_t index);

}  // namespace qorvex
