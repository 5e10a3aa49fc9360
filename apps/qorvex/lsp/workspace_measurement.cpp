/*
 * Loads the projects of the workspace with the open documents in place of their files, analyses
 * them one after the other and gathers the runs into one Measurement keyed by file path. The order
 * of the runs matters: the first project to hold a file claims it, and later ones only leave their
 * name there. For each run a new Gathering takes over the procedure table, then the calls between
 * procedures, then the findings; the later steps need the ids that the first one laid down.
 * Problems are collected as text and stop the work only when nothing can be measured.
 */
#include "apps/qorvex/lsp/workspace_measurement.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "apps/qorvex/analysis_session.h"
#include "apps/qorvex/cli_common.h"
#include "report/baselines/baseline.h"
#include "report/gating/baseline_compare.h"
#include "report/gating/column_limits.h"
#include "report/formats/findings_output.h"
#include "report/gating/limit_check.h"
#include "report/gating/limits_file_lookup.h"
#include "apps/qorvex/list_choice.h"
#include "metrics/analysis_document.h"
#include "metrics/progress_form.h"
#include "platform/system/thread_placement.h"
#include "platform/system/usable_cores.h"
#include "platform/vbfiles/loader.h"
#include "source/lower_case.h"
#include "source/utf.h"
#include "ui/procedure_locations.h"
#include "ui/reference_explanation.h"
#include "source/utf8_path.h"

namespace qorvex::lsp {
namespace {

namespace fs = std::filesystem;

// Works on the path's text alone, without touching the disk, so links are not resolved. Result
// keys, overlay lookups and finding paths all go through here; a path spelled another way would
// miss its entry.
std::string Normal(const fs::path& path) { return GenericUtf8(path.lexically_normal()); }

// Presses "Abbrechen" once the server wants the run to stop.
class CancellingPump : public EventPump {
 public:
  CancellingPump(AnalysisDocument& document, const std::function<bool()>& cancel_wanted)
      : document_(document), cancel_wanted_(cancel_wanted) {}
  void DoEvents() override {
    FrmAnalyse* form = document_.ProgressForm();
    // The form can be absent, and an empty function means that nobody cancels. MeasureWorkspace
    // looks at CancelRequested after the run.
    if (form != nullptr && cancel_wanted_ && cancel_wanted_()) form->C_Abbrechen.Press();
  }

 private:
  AnalysisDocument& document_;
  const std::function<bool()>& cancel_wanted_;
};

// Above ASCII, units from U+00C0 up count as part of a name, except the multiplication sign U+00D7
// and the division sign U+00F7.
bool IsNameUnit(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'_' || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// Where `name` stands on `line` as a whole name, without regard to case,
// from `from` on; none when it does not.
std::optional<size_t> FindName(std::u16string_view line, std::u16string_view name, size_t from) {
  if (name.empty()) return std::nullopt;
  // Offsets found in the lowered copy are used on `line` itself, which relies on LowerCase keeping
  // the length.
  const std::u16string lower_line = LowerCase(line);
  const std::u16string lower_name = LowerCase(name);
  for (size_t at = lower_line.find(lower_name, from); at != std::u16string::npos;
       at = lower_line.find(lower_name, at + 1)) {
    const size_t end = at + lower_name.size();
    // A hit inside a longer name is passed over: for "Sum" on "x = SumAll + sum" the hit at 4 is
    // followed by A, so the one at 13 is returned.
    if ((at == 0 || !IsNameUnit(line[at - 1])) && (end == line.size() || !IsNameUnit(line[end]))) {
      return at;
    }
  }
  return std::nullopt;
}

// The range of `name` on code line `line` of `code`, searched from `from`;
// the whole line when the name is not on it.
Range NameRange(const CodeModule& code, int64_t line, std::u16string_view name, size_t from = 0) {
  const int64_t file_line = code.FileLineOf(line) - 1;
  // A line outside the module gives an empty text, and so an empty range at character 0.
  const std::u16string_view text =
      line >= 1 && line <= code.CountOfLines() ? code.Line(line) : std::u16string_view();
  const std::optional<size_t> at = FindName(text, name, from);
  if (!at) return {{file_line, 0}, {file_line, static_cast<int64_t>(text.size())}};
  return {{file_line, static_cast<int64_t>(*at)},
          {file_line, static_cast<int64_t>(*at + name.size())}};
}

// Gathers the results of one project's run into the workspace's.
class Gathering {
 public:
  Gathering(QorvexDoc& doc, VBProject& project, Measurement& into)
      : doc_(doc), project_(project), into_(into),
        folder_(Utf8Path(project.File()).parent_path()) {
    const VBComponents& components = project.VBComponents();
    for (int64_t m = 1; m <= components.Count(); ++m) {
      const VBComponent* component = components.Item(m).get();
      module_of_[component] = m;
      const std::string path = Normal(folder_ / Utf8Path(component->File()));
      // A path already there belongs to an earlier project, or to an earlier component of this
      // one. The module then stays out of claimed_, and Procedures passes over its rows, so that
      // no file lists its procedures twice.
      auto [file, added] = into_.results.files.try_emplace(path);
      if (!added) {
        file->second.also_in.push_back(project.Name());
        continue;
      }
      file->second.project = project.Name();
      file->second.project_file = project.File();
      claimed_[m] = path;
    }
  }

  void Procedures() {
    const ListView& table = doc_.ListViewResult(kProcedureTable);
    if (into_.results.titles.empty()) {
      for (int64_t c = 1; c <= table.ColumnCount(); ++c) {
        into_.results.titles.push_back(table.Column(c).Text);
      }
    }
    const std::vector<RecordedProcedure>& recorded = doc_.RecordedProcedures();
    std::map<std::pair<int64_t, int64_t>, int32_t> recorded_at;
    for (size_t k = 0; k < recorded.size(); ++k) {
      // The table's rows find a recorded procedure by module and header line, the calls find it by
      // module and name. On a duplicate key the first one stays, as try_emplace does not
      // overwrite.
      recorded_at.try_emplace({recorded[k].module, recorded[k].header_line},
                              static_cast<int32_t>(k));
      const std::u16string lower = LowerCase(recorded[k].name);
      callee_.try_emplace(CalleeKey(recorded[k].module, lower), static_cast<int32_t>(k));
    }
    const ProcedureLocations locations(project_);
    // Rows count from 1, so slot 0 stays unused. A row without a location or in an unclaimed
    // module keeps none.
    row_procedure_.assign(static_cast<size_t>(table.RowCount()) + 1, std::nullopt);
    for (int64_t r = 1; r <= table.RowCount(); ++r) {
      const ListItem& row = table.Row(r);
      const ProcedureLocation at = locations.Of(row);
      if (at.component == nullptr || at.line < 1) continue;
      const int64_t module = module_of_[at.component];
      const auto claimed = claimed_.find(module);
      if (claimed == claimed_.end()) continue;
      FileResult& file = into_.results.files[claimed->second];
      ProcedureResult procedure;
      procedure.module = std::u16string(row.Cell(1));
      procedure.name = std::u16string(row.Cell(2));
      for (int64_t c = 1; c <= table.ColumnCount(); ++c) {
        procedure.cells.emplace_back(row.Cell(c));
      }
      const CodeModule& code = at.component->CodeModule();
      const auto found = recorded_at.find({module, at.line});
      std::u16string_view name = procedure.name;
      if (found != recorded_at.end()) name = recorded[static_cast<size_t>(found->second)].name;
      procedure.range = NameRange(code, at.line, name);
      // The id is the place the procedure is about to take, so it is formed before the push_back
      // below. An index survives the growth of the vector, which a pointer would not.
      const ProcedureId id{claimed->second, file.procedures.size()};
      if (found != recorded_at.end()) {
        explained_.emplace_back(found->second, id);
        id_of_recorded_.try_emplace(found->second, id);
      }
      row_procedure_[static_cast<size_t>(r)] = id;
      file.procedures.push_back(std::move(procedure));
    }
  }

  // What "Warum?" lists for each procedure, and the calls between them.
  void Flows() {
    // The procedures are all gathered: their places hold from now on.
    for (const auto& [index, id] : explained_) result_of_recorded_[index] = &Result(id);
    const RecordedReferences references = doc_.References();
    const std::vector<RecordedProcedure>& recorded = doc_.RecordedProcedures();
    // The pointers must all be set before this loop: Link also writes into the callee's result,
    // which may come later in explained_ than its caller.
    for (const auto& [index, id] : explained_) {
      const RecordedProcedure& shown = recorded[static_cast<size_t>(index)];
      const FlowExplanation flow = ExplainFlow(references, recorded, index);
      ProcedureResult& procedure = *result_of_recorded_[index];
      for (const RecordedReference& r : flow.calls) procedure.calls.push_back(Entry(r));
      for (const RecordedReference& r : flow.reads) procedure.reads.push_back(Entry(r));
      for (const RecordedReference& r : flow.writes) procedure.writes.push_back(Entry(r));
      // The function's own result is told by a flag, not by a reference, so its entry is built
      // here and placed on the header line.
      if (flow.function_result) {
        procedure.writes.push_back({u"(Funktionsergebnis)",
                                    Code(shown.module).FileLineOf(shown.header_line),
                                    u"schreibt Parameter", ModuleName(shown.module)});
      }
      for (const RecordedReference& r : flow.calls) Link(index, id, r);
    }
  }

  void Findings(const std::vector<cli::ColumnLimit>& limits, const cli::BaselineValues* baseline) {
    for (const cli::ColumnLimit& limit : limits) {
      if (limit.table != kProcedureTable || limit.private_count) continue;
      for (const auto& [module, path] : claimed_) into_.results.files[path].limits[limit.title] = limit.max;
    }
    std::vector<cli::Finding> findings = cli::FindingsOfRun(doc_, project_, limits);
    // Marking comes before the loop so that Fails judges the findings with their marks.
    if (baseline != nullptr) cli::MarkFindings(findings, limits, *baseline);
    for (const cli::Finding& finding : findings) {
      if (!cli::Fails(finding) || finding.project_path.empty()) continue;
      const std::string path = Normal(folder_ / Utf8Path(finding.project_path));
      bool ours = false;
      for (const auto& [module, claimed] : claimed_) ours = ours || claimed == path;
      // A file claimed by an earlier project shows that project's findings only.
      if (!ours) continue;
      DiagnosticResult diagnostic{{}, finding.rule, cli::WarningMessage(finding)};
      if (!finding.procedure.empty() && finding.row > 0 &&
          static_cast<size_t>(finding.row) < row_procedure_.size()) {
        if (const std::optional<ProcedureId>& id = row_procedure_[static_cast<size_t>(finding.row)]) {
          diagnostic.range = Result(*id).range;
        }
      }
      into_.results.files[path].diagnostics.push_back(std::move(diagnostic));
    }
  }

 private:
  ProcedureResult& Result(const ProcedureId& id) {
    return into_.results.files[id.file].procedures[id.index];
  }
  const CodeModule& Code(int64_t module) {
    return project_.VBComponents().Item(module)->CodeModule();
  }
  std::u16string ModuleName(int64_t module) {
    if (module < 1 || module > project_.VBComponents().Count()) return {};
    return project_.VBComponents().Item(module)->Name();
  }

  // The name as the code spells it on the reference's line.
  FlowEntry Entry(const RecordedReference& r) {
    const CodeModule& code = Code(r.module);
    std::u16string name(r.name);
    if (r.line >= 1 && r.line <= code.CountOfLines()) {
      const std::u16string_view line = code.Line(r.line);
      // With "total" recorded and "Total" on the line, the entry says "Total"; a name that is not
      // on the line stays as recorded.
      if (const std::optional<size_t> at = FindName(line, r.name, 0)) {
        name = std::u16string(line.substr(*at, r.name.size()));
      }
    }
    return {std::move(name), code.FileLineOf(r.line), ReferenceKindName(r),
            ModuleName(r.target_module)};
  }

  // A call of procedure `caller` (recorded as `index`): its site, in both
  // procedures' lists.
  void Link(int32_t index, const ProcedureId& caller, const RecordedReference& call) {
    // The keys hold lower-cased names, so call.name has to come in lower case to match. A call
    // gets no link when its target is not recorded or was not gathered, as in a file that another
    // project claimed.
    const auto callee = callee_.find(CalleeKey(call.target_module, call.name));
    if (callee == callee_.end()) return;
    const auto callee_id = id_of_recorded_.find(callee->second);
    if (callee_id == id_of_recorded_.end()) return;
    // Several calls of one name on a line are found one after the other: a
    // procedure's references come in text order, so a line's are together.
    if (index != search_procedure_ || call.line != search_line_) {
      search_procedure_ = index;
      search_line_ = call.line;
      searched_.clear();
    }
    size_t* found_from = nullptr;
    for (auto& [name, end] : searched_) {
      if (name == call.name) found_from = &end;
    }
    if (found_from == nullptr) found_from = &searched_.emplace_back(call.name, 0).second;
    size_t& from = *found_from;
    // For "x = Foo(1) + Foo(2)" the first call gives 4 to 7; the second is searched from 7 and
    // gives 13 to 16. A name that is not found marks the whole line and leaves `from` at its end.
    const Range site = NameRange(Code(call.module), call.line, call.name, from);
    from = static_cast<size_t>(site.end.character);
    AddSite(index, callee->second, false, callee_id->second, site);
    AddSite(callee->second, index, true, caller, site);
  }

  // A call site in the list of recorded procedure `owner`, with the link to
  // `other` (`id`) that it belongs to; a procedure may have thousands of
  // callers, so the links are found through an index.
  void AddSite(int32_t owner, int32_t other, bool incoming, const ProcedureId& id,
               const Range& site) {
    std::vector<CallLink>& links =
        incoming ? result_of_recorded_[owner]->incoming : result_of_recorded_[owner]->outgoing;
    // The owner lies in bits 33 and up, the other procedure in bits 1 to 32, the direction in bit
    // 0: owner 2 called by 5 gives 2 * 2^33 + 10 + 1 = 17179869195. Bit 0 keeps the two links of a
    // procedure that calls itself apart. The indexes must not be negative, or the shift would lose
    // the owner's top bit.
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(owner)) << 33) |
                         (static_cast<uint64_t>(static_cast<uint32_t>(other)) << 1) |
                         (incoming ? 1 : 0);
    // links.size() is the index a new link takes in the push_back below; for a known pair it is
    // ignored, and the site joins the link already there.
    const auto [at, added] = link_at_.try_emplace(key, links.size());
    if (added) links.push_back({id, {}});
    links[at->second].sites.push_back(site);
  }

  QorvexDoc& doc_;
  VBProject& project_;
  Measurement& into_;
  const fs::path folder_;
  std::unordered_map<const VBComponent*, int64_t> module_of_;
  std::map<int64_t, std::string> claimed_;  // module index to the file it stands for
  std::vector<std::optional<ProcedureId>> row_procedure_;  // by table row
  // The module index (one code unit) and the lower-cased name of a procedure.
  static std::u16string CalleeKey(int64_t module, std::u16string_view name) {
    std::u16string key(1, static_cast<char16_t>(module));
    return key.append(name);
  }
  std::unordered_map<std::u16string, int32_t> callee_;
  std::unordered_map<int32_t, ProcedureId> id_of_recorded_;
  std::unordered_map<int32_t, ProcedureResult*> result_of_recorded_;
  std::vector<std::pair<int32_t, ProcedureId>> explained_;
  // Where the names of the calls on the line searched last were found.
  int32_t search_procedure_ = -1;
  int64_t search_line_ = 0;
  std::vector<std::pair<std::u16string_view, size_t>> searched_;
  std::unordered_map<uint64_t, size_t> link_at_;
};

// Only `text` is lowered, and only its ASCII letters, so `end` must be given in lower case:
// "App.VBP" ends with ".vbp".
bool EndsWithIgnoringCase(const std::string& text, const std::string& end) {
  if (text.size() < end.size()) return false;
  for (size_t k = 0; k < end.size(); ++k) {
    char c = text[text.size() - end.size() + k];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != end[k]) return false;
  }
  return true;
}

// The limits of the project's nearest limits file; none when there is none.
std::vector<cli::ColumnLimit> LimitsOf(const VBProject& project, Measurement& into) {
  cli::ProjectLimits found;
  std::string problem;
  if (!cli::NearestProjectLimits(cli::kUserFiles, project.File(), found, problem)) into.problems.push_back(problem);
  return found.limits.value_or(std::vector<cli::ColumnLimit>{});
}

}  // namespace

Measurement MeasureWorkspace(const std::vector<std::string>& folders,
                             const WorkspaceSettings& settings,
                             const std::map<std::string, std::string>& overlay,
                             const std::function<bool()>& cancel_wanted) {
  Measurement measurement;
  std::vector<std::string> inputs = folders;
  std::string wanted = settings.project;
  // A project file is loaded in addition to the folders and later chosen by its path. A group file
  // replaces the folders, and with `wanted` cleared none of its projects is preferred. A relative
  // path starts at the first folder: "sub/App.vbp" in "/work" becomes "/work/sub/App.vbp".
  if (EndsWithIgnoringCase(wanted, ".vbp") || EndsWithIgnoringCase(wanted, ".vbg")) {
    fs::path path = Utf8Path(wanted);
    if (path.is_relative() && !folders.empty()) path = Utf8Path(folders.front()) / path;
    wanted = Normal(path);
    if (EndsWithIgnoringCase(wanted, ".vbg")) {
      inputs = {wanted};
      wanted.clear();
    } else {
      inputs.push_back(wanted);
    }
  }
  LoadOptions options;
  options.encoding = settings.encoding;
  options.progress = [&cancel_wanted](int64_t) { return !(cancel_wanted && cancel_wanted()); };
  options.overlay = [&overlay](const std::string& path) -> std::optional<std::string_view> {
    // The overlay's keys have to be in the form Normal gives, or the open text would not be found.
    // The view points into the map, which must not change while the loader uses it.
    const auto open = overlay.find(Normal(Utf8Path(path)));
    if (open == overlay.end()) return std::nullopt;
    return std::string_view(open->second);
  };
  LoadResult loaded = LoadInputs(inputs, options);
  if (loaded.cancelled) {
    measurement.cancelled = true;
    return measurement;
  }
  for (const LoadMessage& m : loaded.messages) {
    if (m.kind != LoadMessage::Kind::kError) continue;
    std::string problem = m.file;
    if (m.line > 0) problem.append(":").append(std::to_string(m.line));
    measurement.problems.push_back(problem.append(": ").append(m.text));
  }
  if (loaded.projects.empty()) {
    measurement.problems.push_back("no project could be loaded");
    return measurement;
  }

  std::unique_ptr<cli::Baseline> baseline;
  std::unique_ptr<cli::BaselineValues> baseline_values;
  if (!settings.baseline.empty()) {
    fs::path path = Utf8Path(settings.baseline);
    if (path.is_relative() && !folders.empty()) path = Utf8Path(folders.front()) / path;
    baseline = std::make_unique<cli::Baseline>();
    std::string problem;
    // An unreadable baseline does not end the measurement: baseline_values stays null and Findings
    // skips the marking.
    if (cli::ReadBaseline(cli::kUserFiles, GenericUtf8(path), *baseline, problem)) {
      baseline_values = std::make_unique<cli::BaselineValues>(*baseline);
    } else {
      measurement.problems.push_back(problem);
    }
  }

  auto vbe = std::make_shared<VBE>();
  AddLoadedProjects(*vbe, loaded);
  const VBProjects& projects = vbe->VBProjects();
  std::vector<int64_t> order;
  if (!wanted.empty()) {
    const cli::ListChoice choice = cli::ChooseProject(projects, wanted);
    if (choice.entry >= 0) {
      order.push_back(choice.entry);
    } else {
      measurement.problems.push_back("qorvex.project: " + choice.problem);
    }
  }
  for (int64_t k = 0; k < projects.Count(); ++k) {
    // The chosen project goes first so that it claims the files it shares. With three projects and
    // entry 1 the order is 1, 0, 2; without a choice it is 0, 1, 2.
    if (order.empty() || order.front() != k) order.push_back(k);
  }

  cli::ProgressLine no_progress(false);
  cli::AnalysisSession session;
  QorvexDoc* const doc = session.Connect(vbe, no_progress);
  if (doc == nullptr) {
    measurement.problems.push_back("the add-in could not be connected");
    return measurement;
  }
  // Every core measures, as the command does; the results are the same.
  doc->SetJobs(system::UsableCores());
  doc->SetThreadPlacement(system::PlaceThread);
  CancellingPump pump(*doc, cancel_wanted);
  session.UseEventPump(pump);
  // Has to be on before the first run, as Flows draws the calls, reads and writes from the
  // recorded references.
  doc->RecordReferences(true);
  for (const int64_t entry : order) {
    doc->ComboProjekt.SetListIndex(entry);
    doc->C_Analyse.Press();
    VBProject& project = *projects.Item(entry + 1);
    // The wish is asked for again because it may have come after the pump's last look. Results of
    // earlier projects are still in the returned value, so the caller has to look at `cancelled`
    // first.
    if (doc->CancelRequested != kVbFalse || (cancel_wanted && cancel_wanted())) {
      measurement.cancelled = true;
      return measurement;
    }
    // No Gathering is made for a failed project, so it claims no files, and a later project that
    // shares them can still show them.
    if (doc->LastFailure()) {
      measurement.problems.push_back("measuring " + ToUtf8(project.Name()) +
                                     " failed: " + doc->LastFailure()->Describe());
      continue;
    }
    Gathering gathering(*doc, project, measurement);
    gathering.Procedures();
    gathering.Flows();
    gathering.Findings(LimitsOf(project, measurement), baseline_values.get());
  }
  return measurement;
}

}  // namespace qorvex::lsp
