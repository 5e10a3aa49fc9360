// Measures one component: its private names, declaration lines, procedures,
// variables and constants, and its averages and module rows.
#include "grid/grid_operations.h"
#include "metrics/analysis_document.h"
#include "source/text_primitives.h"

namespace qorvex {

// Measures a component in two passes over its members. The first appends its private names to the
// registry; the second has Analyse_Proc measure each procedure and counts variables and constants
// by scope. Between them the declaration lines that hold code are counted. Results gather in
// ModuleStats, which is reset first and merged into TotalStats last. Resource files and related
// documents skip the measuring but still get a module row, filled with zeros.
void AnalysisDocument::Analyse_Module(VBComponent& comp, int16_t currentmodule) {
  current_module_ = comp.Name();
  current_procedure_.clear();
  // Both ranges start empty, with First one above Last: after 40 registered procedures they are 41
  // and 40. Each name appended below must raise Last with it.
  registry.PrivateProcFirst = static_cast<int64_t>(registry.ProcNames.size()) + 1;
  registry.PrivateProcLast = static_cast<int64_t>(registry.ProcNames.size());
  registry.LocalNameFirst = static_cast<int64_t>(registry.GlobalNames.size()) + 1;
  registry.LocalNameLast = static_cast<int64_t>(registry.GlobalNames.size());
  ResetSummary(ModuleStats);

  if (comp.Type() != kResFile && comp.Type() != kRelatedDocument) {
    CodeModule& code = comp.CodeModule();
    // Private names first, so that calls to a private procedure from above
    // its definition count.
    for (const Member& m : code.Members()) {
      if (IsRegistryProcedureMember(m, code) && m.Scope == kScopePrivate) {
        registry.ProcNames.push_back(NewRegistryEntry(m.Name, currentmodule));
        ++registry.PrivateProcLast;
      } else if (IsRegistryDataMember(m) &&
                 (m.Scope == kScopePrivate || comp.Type() != kStdModule)) {
        // Outside standard modules this takes public data too, which RegisterModuleNames leaves
        // out.
        registry.GlobalNames.push_back(NewRegistryEntry(m.Name, currentmodule));
        ++registry.LocalNameLast;
      }
    }

    const int64_t declaration_lines = code.CountOfDeclarationLines();
    for (int64_t L = 1; L <= declaration_lines; ++L) {
      std::u16string_view t = TrimBlanks(code.Line(L));
      const TextPos apostrophe = FindOutsideQuotes(1, t, u"'");
      // The position is 1-based, so the code in front is one shorter. A line holding only a
      // comment becomes empty and is not counted.
      if (apostrophe != 0) t = TrimBlanks(t.substr(0, static_cast<size_t>(apostrophe - 1)));
      if (!t.empty()) CheckedIncrement(ModuleStats.DeclLOC, "declaration lines");
    }

    for (const Member& m : code.Members()) {
      const int16_t i = m.Scope == kScopePrivate ? 0 : 1;
      switch (m.Type) {
        case kMemberMethod:
          if (m.CodeLocation > declaration_lines)
            Analyse_Proc(comp, currentmodule, m.Name, kProcPlain, i);
          break;
        case kMemberProperty:
          // Up to three procedures share a property's name; Analyse_Proc returns at once for a
          // kind that does not exist.
          Analyse_Proc(comp, currentmodule, m.Name, kProcGet, i);
          Analyse_Proc(comp, currentmodule, m.Name, kProcLet, i);
          Analyse_Proc(comp, currentmodule, m.Name, kProcSet, i);
          break;
        case kMemberVariable:
          CheckedIncrement(ScopeCounter(ModuleStats.GlobVars, i), "variable count");
          break;
        case kMemberConstant:
          CheckedIncrement(ScopeCounter(ModuleStats.Consts, i), "constant count");
          break;
        default:
          break;
      }
      DoEvents();
      // A stop ends only the member loop: the rows and the merge below still cover what was
      // measured so far.
      if (StopRequested()) break;
    }
  }
  current_procedure_.clear();
  scanner_->FinishModule();

  // FormatAverageRow divides by this count.
  if (ModuleStats.ProcCount != 0) {
    AddRowFromTabs(ListViewResult(kAverageTable),
                   comp.Name() + u'\t' + FormatAverageRow(ModuleStats));
  }
  AddRowFromTabs(ListViewResult(kModuleTable), comp.Name() + u'\t' + FormatModuleRow(ModuleStats));
  MergeSummary(TotalStats, ModuleStats);
}

}  // namespace qorvex
