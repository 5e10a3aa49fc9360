// Measures one procedure: its physical lines, logical lines, header,
// statements, references found by the registry scans, and its table row.
#include <string_view>

#include "grid/grid_operations.h"
#include "metrics/analysis_document.h"
#include "metrics/statement_classification.h"
#include "source/decimal.h"
#include "source/text_primitives.h"

namespace qorvex {
namespace {

// The procedure row: module, name with its kind, the counts, the two
// percentages, an empty FanIn that the run fills later, FanOut and InfoFlow.
std::u16string ProcedureRow(const std::u16string& module, const std::u16string& PName, int16_t typ,
                            const ProcMetrics& stats, int64_t info_flow) {
  std::u16string row;
  row.reserve(module.size() + PName.size() + 64);  // room for the twelve numbers and tabs
  row += module;
  row += u'\t';
  row += PName;
  row += ProcedureKindSuffix(typ);
  for (const int32_t v : {stats.Par, stats.McCabe, stats.Indent, stats.LOC, stats.Stmts}) {
    row += u'\t';
    AppendDecimal(row, v);
  }
  row += u'\t';
  AppendDecimal(row, RoundedPercentage(stats.Comment, stats.Lines));
  row += u"%\t";
  AppendDecimal(row, RoundedPercentage(stats.Empty, stats.Lines));
  row += u"%\t";
  AppendDecimal(row, stats.LineLen);
  row += u"\t\t";
  AppendDecimal(row, stats.Calls);
  row += u'\t';
  AppendDecimal(row, info_flow);
  return row;
}

}  // namespace

void AnalysisDocument::Analyse_Proc(VBComponent& comp, int16_t currentmodule,
                                    const std::u16string& PName, int16_t typ, int16_t i) {
  // isExisting's look-up, which is also the one behind ProcCountLines,
  // ProcStartLine and ProcBodyLine, made once: the module's procedures do not
  // change while it is measured.
  const Procedure* const existing = ExistingProcedure(comp, PName, typ);
  if (existing == nullptr) return;
  const Procedure& procedure = *existing;
  CodeModule& code = comp.CodeModule();
  current_procedure_.assign(PName);
  current_procedure_ += ProcedureKindSuffix(typ);
  const int64_t n = procedure.CountLines;
  CheckedIncrement(ScopeCounter(ModuleStats.Procs, i), "procedure count");
  const int64_t s = procedure.StartLine;

  // The procedure text (":" and the code of every line after the header)
  // and the continuation buffer, both empty.
  ProcedureText& text = scanner_->Text();
  text.Clear();
  if (recorder_ != nullptr) {
    recorder_->BeginProcedure(currentmodule, PName, typ, procedure.BodyLine);
    text.MapLines(s);
  }
  ProcStats = ProcMetrics{};
  ProcStats.McCabe = 1;
  registry.ParamLast = registry.LocalNameLast;
  bool header_pending = true;
  int16_t depth = 0;

  const int64_t last = s + n - 1;
  for (int64_t L = s; L <= last; ++L) {
    const std::u16string_view line = TrimTrailingBlanks(code.Line(L));
    if (static_cast<int64_t>(line.size()) > ProcStats.LineLen) {
      ProcStats.LineLen = CheckedCast<int32_t>(line.size(), "LineLen");
    }
    // The continuation buffer followed by the line, trimmed.
    std::u16string_view current = text.Join(line);
    CheckedIncrement(ProcStats.Lines, "Lines");
    if (current.empty()) CheckedIncrement(ProcStats.Empty, "Empty");
    if (text.CutComment(current)) CheckedIncrement(ProcStats.Comment, "Comment");
    if (!current.empty()) CheckedIncrement(ProcStats.LOC, "LOC");
    text.KeepIfContinued(current);
    if (!current.empty() && header_pending) {
      header_pending = false;
      ParseProcedureHeader(current);
      continue;
    }
    text.Append(current);
    ClassifyStatements(current, depth, ProcStats.Stmts, ProcStats.McCabe, ProcStats.Indent);
    if (L % 10 == 0) {
      DoEvents();
      if (StopRequested()) break;
    }
  }

  // The header has set DataOut(3) for a Function, before any reference.
  if (recorder_ != nullptr) recorder_->SetFunctionResult(ProcStats.DataOut[kNameParameter] != 0);
  scanner_->CountReferences(text.LowerCased(), PName, currentmodule);
  if (recorder_ != nullptr) recorder_->EndProcedure(ProcStats);
  // The parameters are gone again; ParamLast keeps its value.
  if (static_cast<int64_t>(registry.GlobalNames.size()) > registry.LocalNameLast) {
    registry.GlobalNames.resize(static_cast<size_t>(registry.LocalNameLast));
  }

  int64_t in = 0;
  int64_t out = 0;
  for (int k = kNameGlobal; k <= kNameParameter; ++k) {
    in += ProcStats.DataIn[static_cast<size_t>(k)];
    out += ProcStats.DataOut[static_cast<size_t>(k)];
  }
  const int64_t info_flow = in * out;

  ListItem& item = AddRowFromTabs(ListViewResult(kProcedureTable),
                                  ProcedureRow(comp.Name(), PName, typ, ProcStats, info_flow));
  item.SetTag(Decimal(procedure.BodyLine));

  AddProcToSummary(ModuleStats, ProcStats);
  ProcedureMeasured();
}

}  // namespace qorvex
