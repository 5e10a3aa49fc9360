// Measures one procedure: its physical lines, logical lines, header,
// statements, references found by the registry scans, and its table row.
#include <algorithm>
#include <string_view>

#include "metrics/analysis_document.h"
#include "metrics/statement_classification.h"
#include "source/decimal.h"
#include "source/lower_case.h"
#include "source/text_primitives.h"
#include "source/unit_search.h"
#include "source/utf.h"
#include "grid/grid_operations.h"

namespace qorvex {
namespace {

// Makes `continuation` hold `code`, which views a part of a code line or of
// `continuation` itself.
void KeepAsContinuation(std::u16string& continuation, std::u16string_view code) {
  if (BeginsWithin(continuation, code)) {
    const auto offset = static_cast<size_t>(code.data() - continuation.data());
    continuation.resize(offset + code.size());
    continuation.erase(0, offset);
  } else {
    continuation.assign(code);
  }
}

// The first apostrophe outside string literals at or after `from`, or npos;
// `inside_literal` says whether `from` lies inside a literal, and when
// nothing is found it says so for the end of the text.
size_t FindCommentStart(std::u16string_view text, size_t from, bool& inside_literal) {
  for (size_t i = from; (i = FindUnit(text, i, u'"', u'\'')) < text.size(); ++i) {
    if (text[i] == u'"') {
      inside_literal = !inside_literal;
    } else if (!inside_literal) {
      return i;
    }
  }
  return std::u16string_view::npos;
}

const char16_t* KindSuffix(int16_t typ) {
  switch (typ) {
    case kProcGet:
      return u"(Get)";
    case kProcLet:
      return u"(Let)";
    case kProcSet:
      return u"(Set)";
    default:
      return u"";
  }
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
  current_procedure_ += KindSuffix(typ);
  const int64_t n = procedure.CountLines;
  CheckedIncrement(ScopeCounter(ModuleStats.Procs, i), "procedure count");
  const int64_t s = procedure.StartLine;

  std::u16string& text = procedure_text_;  // ":" and the code of every line after the header
  text.clear();
  ProcStats = ProcMetrics{};
  ProcStats.McCabe = 1;
  registry.ParamLast = registry.LocalNameLast;
  std::u16string& continuation = continuation_;
  continuation.clear();
  bool header_pending = true;
  int16_t depth = 0;

  const int64_t last = s + n - 1;
  for (int64_t L = s; L <= last; ++L) {
    const std::u16string_view line = TrimTrailingBlanks(code.Line(L));
    if (static_cast<int64_t>(line.size()) > ProcStats.LineLen) {
      ProcStats.LineLen = CheckedCast<int32_t>(line.size(), "LineLen");
    }
    // A view into the code line, or into the continuation it completes.
    // The comment search over a continuation goes on where it stopped on
    // the line before: the kept text holds no apostrophe outside literals,
    // and whether its end lies inside one is known. A chain of continued
    // lines is so read once, not once per line.
    std::u16string_view current;
    size_t search_from = 0;
    bool inside_literal = false;
    if (continuation.empty()) {
      current = TrimBlanks(line);
    } else {
      continuation.append(line);
      current = TrimBlanks(continuation);  // begins where the continuation does
      search_from = std::min(continuation_searched_, current.size());
      inside_literal = continuation_inside_literal_;
    }
    CheckedIncrement(ProcStats.Lines, "Lines");
    if (current.empty()) CheckedIncrement(ProcStats.Empty, "Empty");
    const size_t apostrophe = FindCommentStart(current, search_from, inside_literal);
    if (apostrophe != std::u16string_view::npos) {
      current = TrimBlanks(current.substr(0, apostrophe));
      CheckedIncrement(ProcStats.Comment, "Comment");
      inside_literal = false;  // the apostrophe stood outside; up to it only blanks and "_"
    }
    if (!current.empty()) CheckedIncrement(ProcStats.LOC, "LOC");
    const bool continued = !current.empty() && current.back() == u'_';
    if (continued) {
      current.remove_suffix(1);
      KeepAsContinuation(continuation, current);
      continuation_searched_ = continuation.size();
      continuation_inside_literal_ = inside_literal;
      current = {};
    }
    if (!current.empty() && header_pending) {
      header_pending = false;
      ParseProcedureHeader(current);
      if (!continued) continuation.clear();
      continue;
    }
    text += u':';
    text += current;
    ClassifyStatements(current, depth, ProcStats.Stmts, ProcStats.McCabe, ProcStats.Indent);
    if (!continued) continuation.clear();
    if (L % 10 == 0) {
      DoEvents();
      if (StopRequested()) break;
    }
  }

  LowerCaseInto(text, lowered_text_);
  ScanReferences(lowered_text_, PName, currentmodule);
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

  std::u16string row;
  row.reserve(comp.Name().size() + PName.size() + 64);  // room for the twelve numbers and tabs
  row += comp.Name();
  row += u'\t';
  row += PName;
  row += KindSuffix(typ);
  for (const int32_t v :
       {ProcStats.Par, ProcStats.McCabe, ProcStats.Indent, ProcStats.LOC, ProcStats.Stmts}) {
    row += u'\t';
    AppendDecimal(row, v);
  }
  row += u'\t';
  AppendDecimal(row, RoundedPercentage(ProcStats.Comment, ProcStats.Lines));
  row += u"%\t";
  AppendDecimal(row, RoundedPercentage(ProcStats.Empty, ProcStats.Lines));
  row += u"%\t";
  AppendDecimal(row, ProcStats.LineLen);
  row += u"\t\t";
  AppendDecimal(row, ProcStats.Calls);
  row += u'\t';
  AppendDecimal(row, info_flow);
  ListItem& item = AddRowFromTabs(ListViewResult(kProcedureTable), std::move(row));
  item.SetTag(Decimal(procedure.BodyLine));

  AddProcToSummary(ModuleStats, ProcStats);
  if (frmAnalyse_ != nullptr) {
    ProgressBar& bar = frmAnalyse_->ProgressBar1;
    if (bar.Max() > bar.Value()) bar.SetValue(bar.Value() + 1);
  }
}

void AnalysisDocument::ScanReferences(const std::u16string& text, const std::u16string& PName,
                                      int16_t currentmodule) {
  if (!literal_scans_) {
    ScanReferencesIndexed(text, PName, currentmodule);
    return;
  }
  for (int64_t k = registry.PrivateProcFirst; k <= registry.PrivateProcLast; ++k) {
    CountCallReferences(text, PName, currentmodule, k);
  }
  for (int64_t k = 1; k <= registry.PublicProcCount; ++k) {
    CountCallReferences(text, PName, currentmodule, k);
  }
  for (int64_t k = 1; k <= registry.PublicGlobalCount; ++k) {
    CountGlobalAccess(text, currentmodule, k, kNameGlobal);
  }
  for (int64_t k = registry.LocalNameFirst; k <= registry.LocalNameLast; ++k) {
    CountGlobalAccess(text, currentmodule, k, kNameModule);
  }
  for (int64_t k = registry.LocalNameLast + 1; k <= registry.ParamLast; ++k) {
    CountGlobalAccess(text, currentmodule, k, kNameParameter);
  }
}

}  // namespace qorvex

namespace qorvex {

// The same scans in the same order, with the text read once: each table of
// visible names yields the entries that occur, in ascending position.
void AnalysisDocument::ScanReferencesIndexed(const std::u16string& text,
                                             const std::u16string& PName, int16_t currentmodule) {
  LowerCaseInto(PName, own_name_);
  const std::u16string& own_name = own_name_;
  const uint64_t generation = registry.generation;
  if (filter_generation_ != generation) {
    names_filter_.Clear();
    filter_generation_ = generation;
  }
  // Every name a table is built of goes into the filter of the index.
  auto add_to_filter = [&](const RegistryList& list, int64_t first, int64_t last) {
    for (int64_t k = first; k <= last; ++k)
      names_filter_.Add(HashName(NameRegistry::At(list, k).Name));
  };
  auto ensure = [&](NameTable& table, const RegistryList& list, int64_t first, int64_t last) {
    if (table.BuiltFor(first, last, generation)) return;
    table.Build(list, first, last, generation);
    add_to_filter(list, first, last);
  };
  ensure(private_procs_, registry.ProcNames, registry.PrivateProcFirst, registry.PrivateProcLast);
  ensure(global_names_, registry.GlobalNames, 1, registry.PublicGlobalCount);
  ensure(local_names_, registry.GlobalNames, registry.LocalNameFirst, registry.LocalNameLast);
  if (EnsurePublicGroups()) add_to_filter(registry.ProcNames, 1, registry.PublicProcCount);
  add_to_filter(registry.GlobalNames, registry.LocalNameLast + 1, registry.ParamLast);
  identifiers_.Index(text, &names_filter_);
  const IdentifierIndex& identifiers = identifiers_;

  // Occurrences of a candidate: from the index, or searched for a name that
  // is not plain.
  std::vector<TextPos> searched;
  auto occurrences = [&](const NameCandidate& c, const ProcNamesType& e) {
    if (c.plain) return c.occurrences;
    searched = LiteralOccurrences(text, e.Name);
    return std::span<const TextPos>(searched);
  };
  std::vector<NameCandidate>& candidates = candidates_;
  private_procs_.Collect(identifiers, candidates);
  for (const NameCandidate& c : candidates) {
    ProcNamesType& e = NameRegistry::At(registry.ProcNames, c.position);
    if (e.Name == own_name) continue;
    AddCalls(e, currentmodule, occurrences(c, e));
  }
  CountPublicCalls(identifiers, text, own_name, currentmodule);
  const std::pair<NameTable*, int16_t> data_tables[] = {{&global_names_, kNameGlobal},
                                                        {&local_names_, kNameModule}};
  for (const auto& [table, kind] : data_tables) {
    table->Collect(identifiers, candidates);
    for (const NameCandidate& c : candidates) {
      ProcNamesType& e = NameRegistry::At(registry.GlobalNames, c.position);
      AddAccesses(text, e, currentmodule, kind, occurrences(c, e));
    }
  }
  // A procedure has few parameters: each is looked up directly.
  for (int64_t k = registry.LocalNameLast + 1; k <= registry.ParamLast; ++k) {
    ProcNamesType& e = NameRegistry::At(registry.GlobalNames, k);
    if (IsPlainName(e.Name)) {
      AddAccesses(text, e, currentmodule, kNameParameter, identifiers.Find(e.Name));
    } else {
      AddAccesses(text, e, currentmodule, kNameParameter, LiteralOccurrences(text, e.Name));
    }
  }
}

}  // namespace qorvex
