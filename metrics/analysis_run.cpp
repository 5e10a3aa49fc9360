// The analysis run behind the "Analyse" button: registration of every
// module's public names, measurement of the chosen modules, fan-in and
// fan-out, the total rows, and an orderly ending after a cancel or failure.
#include <algorithm>
#include <vector>

#include "grid/grid_operations.h"
#include "metrics/analysis_document.h"
#include "metrics/counter_overflow.h"
#include "metrics/fan_in_cells.h"
#include "source/decimal.h"
#include "source/lower_case.h"
#include "source/product.h"
#include "source/utf.h"

namespace qorvex {
namespace {

int16_t ModuleIndex(int64_t i) { return CheckedCast<int16_t>(i, "module index"); }

// Unloads and frees the progress form; the host hears of it before it goes.
void CloseForm(std::unique_ptr<FrmAnalyse>& form, FormObserver& forms) {
  if (form == nullptr) return;
  const std::unique_ptr<FrmAnalyse> closing = std::move(form);
  closing->Unload();
  forms.FormClosed(*closing);
}

// The name of module `module` of `project`, or "?" once it is gone.
std::string ModuleName(VBProject* project, int64_t module) {
  if (project == nullptr || module < 1 || module > project->VBComponents().Count()) return "?";
  return ToUtf8(project->VBComponents().Item(module)->Name());
}

// The procedure of the registry entry as its module spells it.
std::string ProcedureName(VBProject* project, const FanInOverflow& e) {
  if (project != nullptr && e.module() >= 1 && e.module() <= project->VBComponents().Count()) {
    for (const Member& m : project->VBComponents().Item(e.module())->CodeModule().Members()) {
      if (LowerCase(m.Name) == e.name()) return ToUtf8(m.Name);
    }
  }
  return ToUtf8(e.name());
}

}  // namespace

// The completion of a run lets no events run, so that no cancel can reach
// it: the form says that the results are being completed, offers no
// "Abbrechen", and is repainted at once every kStepsPerRepaint steps, so
// that it stays painted and its bar moves however long the completion takes.
class CompletionProgress {
 public:
  static constexpr int64_t kStepsPerRepaint = 16384;
  CompletionProgress(FrmAnalyse* form, int64_t steps) : form_(form) {
    if (form_ == nullptr) return;
    form_->LabelProgressBar1.SetCaption(u"Ergebnisse werden vervollst\u00e4ndigt \u2026");
    form_->C_Abbrechen.SetEnabled(false);
    form_->ProgressBar1.SetValue(0);
    form_->ProgressBar1.SetMax(static_cast<float>(std::max<int64_t>(steps, 1)));
    form_->Refresh();
  }
  void Advance(int64_t steps) {
    const int64_t before = done_;
    done_ += steps;
    if (form_ == nullptr || done_ / kStepsPerRepaint == before / kStepsPerRepaint) return;
    form_->ProgressBar1.SetValue(static_cast<float>(done_ / kStepsPerRepaint * kStepsPerRepaint));
    form_->Refresh();
  }

 private:
  FrmAnalyse* form_;
  int64_t done_ = 0;
};

std::string AnalysisDocument::RunFailure::Describe() const {
  if (!procedure.empty()) {
    return what + " while measuring " + ToUtf8(procedure) + " (module " + ToUtf8(module) + ")";
  }
  if (!module.empty()) return what + " in module " + ToUtf8(module);
  return what;
}

std::string AnalysisDocument::OverflowText(const std::exception& error) const {
  const std::string limit = std::to_string(kCounterLimit);
  if (const auto* fan_in = dynamic_cast<const FanInOverflow*>(&error)) {
    return "fan-in of " + ProcedureName(run_project_.get(), *fan_in) + " (module " +
           ModuleName(run_project_.get(), fan_in->module()) + ") exceeds " + limit;
  }
  if (const auto* cell = dynamic_cast<const CouplingOverflow*>(&error)) {
    return "coupling " + ModuleName(run_project_.get(), cell->from()) + " \u2192 " +
           ModuleName(run_project_.get(), cell->to()) + " exceeds " + limit;
  }
  return error.what();
}

void AnalysisDocument::C_Analyse_Click() {
  if (!C_Analyse.Enabled()) return;
  running_ = true;
  run_invalidated_ = false;
  last_failure_.reset();
  current_module_.clear();
  current_procedure_.clear();
  try {
    if (!Run()) {
      // Cancelled, or the environment changed under the run.
      Init(kVbFalse);
      if (recorder_ != nullptr) recorder_->Clear();
      EndRun();
      if (run_invalidated_) {
        runtime_.messages->Show(
            u"Die Analyse wurde abgebrochen, weil sich die Projekte oder Module geändert haben.",
            kVbOkOnly, kProductTitle);
      }
    } else {
      EndRun();
    }
  } catch (const std::exception& error) {
    FailRun(OverflowText(error));
  }
  run_project_.reset();
  released_workers_.Wait();
  running_ = false;
}

bool AnalysisDocument::Run() {
  frmAnalyse_ = std::make_unique<FrmAnalyse>(CancelRequested);
  runtime_.forms->FormCreated(*frmAnalyse_);
  frmAnalyse_->Form_Load();
  FrmAnalyse& form = *frmAnalyse_;
  form.Move(runtime_.screen.Width() / 2 - form.Width() / 2,
            runtime_.screen.Height() / 2 - form.Height() / 2, form.Width(), form.Height());
  form.ShowModeless(this);
  // Painted at once: emptying the tables of a large run takes a moment
  // before the first poll lets the form paint.
  form.Refresh();
  CancelRequested = kVbFalse;

  run_project_ = VBInst->VBProjects().Item(ComboProjekt.ListIndex() + 1);
  VBComponents& components = run_project_->VBComponents();
  // The component list follows the selected project; the run follows the
  // measured one, whichever project is selected meanwhile.
  const auto followed = components.Events().ConnectChanges([this] { NoteEnvironmentChanged(); });
  C_Analyse.SetEnabled(false);
  runtime_.repaint->LockWindowUpdate(this);
  Init(kVbTrue);
  form.Refresh();
  scanner_->StartRun();
  if (recorder_ != nullptr) recorder_->Clear();
  released_names_.Release(registry.ProcNames, registry.GlobalNames);
  ++registry.generation;
  const int64_t n = components.Count();
  if (n > kCounterLimit) {
    throw std::overflow_error(std::to_string(n) + " components exceed the module index limit of " +
                              std::to_string(kCounterLimit));
  }
  couplingMatrix.Recreate(n);

  // Step 1: the public names of every module.
  form.LabelProgressBar1.SetCaption(u"Schritt 1 von 2");
  form.ProgressBar1.SetValue(0);
  form.Refresh();
  // A bar needs a maximum above its minimum; a project without components
  // measures nothing and shows an empty bar.
  form.ProgressBar1.SetMax(static_cast<float>(std::max<int64_t>(n, 1)));
  int32_t total = 0;
  if (!RegisteredInParallel(components, total)) RegisterOneAfterAnother(components, total);
  if (StopRequested()) return false;
  registry.PublicProcCount = static_cast<int64_t>(registry.ProcNames.size());
  registry.PublicGlobalCount = static_cast<int64_t>(registry.GlobalNames.size());

  // Step 2: measure the chosen modules.
  form.LabelProgressBar1.SetCaption(u"Schritt 2 von 2");
  form.ProgressBar1.SetValue(0);
  form.Refresh();
  if (total != 0) form.ProgressBar1.SetMax(static_cast<float>(total));
  ResetSummary(TotalStats);
  const int64_t selected = ComboModul.ListIndex();
  if (selected != 0) {
    std::shared_ptr<VBComponent> comp = components.Item(selected);
    Analyse_Module(*comp, ModuleIndex(selected));
  } else if (!MeasuredInParallel(components)) {
    for (int64_t i = 1, count = components.Count(); i <= count; ++i) {
      std::shared_ptr<VBComponent> comp = components.Item(i);
      Analyse_Module(*comp, ModuleIndex(i));
      if (StopRequested()) break;
    }
  }
  // After a cancel too: what was counted so far stays in the registry.
  scanner_->FinishRun();
  if (StopRequested()) return false;

  CompleteRun(components);
  return true;
}

void AnalysisDocument::RegisterOneAfterAnother(VBComponents& components, int32_t& total) {
  const auto poll = [this] {
    DoEvents();
    return StopRequested();
  };
  for (int64_t i = 1, count = components.Count(); i <= count; ++i) {
    std::shared_ptr<VBComponent> comp = components.Item(i);
    const int64_t selected = ComboModul.ListIndex();
    const VbBool count_it = ToVbBool(selected == 0 || selected == i);
    current_module_ = comp->Name();
    total = CheckedAdd<int32_t>(total,
                                registry.RegisterModuleNames(*comp, ModuleIndex(i), count_it, poll),
                                "procedure total");
    frmAnalyse_->ProgressBar1.SetValue(static_cast<float>(i));
    if (StopRequested()) return;
  }
}

void AnalysisDocument::CompleteRun(VBComponents& components) {
  current_module_.clear();
  current_procedure_.clear();
  const int64_t n = components.Count();
  if (n > couplingMatrix.Size()) throw std::out_of_range("subscript out of range: CouplingMatrix");
  CompletionProgress progress(frmAnalyse_.get(),
                              2 * n + static_cast<int64_t>(registry.ProcNames.size()));
  ListView& modules = ListViewResult(kModuleTable);
  ListView& procedures = ListViewResult(kProcedureTable);
  if (literal_scans_) {
    CompleteLiterally(components, progress);
  } else {
    // Cells set on several threads tell no observer of it: a table that is
    // watched is filled on this thread.
    const int64_t threads =
        modules.Observer() == nullptr && procedures.Observer() == nullptr ? jobs_ : 1;
    const ModuleFans fans = CountModuleFans(couplingMatrix, n, threads);
    progress.Advance(n);
    const ModuleNameGroups groups(components);
    SetModuleFans(modules, groups, fans, ComboModul.ListIndex() == 0, threads);
    progress.Advance(n);
    SetProcedureFanIn(procedures, procedures.ColumnTitled(u"FanIn"), groups, registry.ProcNames,
                      threads, [&](int64_t entries) { progress.Advance(entries); });
  }

  if (TotalStats.ProcCount > 0 && ListViewResult(kAverageTable).RowCount() > 1) {
    AddRowFromTabs(ListViewResult(kAverageTable),
                   std::u16string(kTotalRowName) + u"\t" + FormatAverageRow(TotalStats));
  }
  if (TotalStats.ProcCount > 0 && modules.RowCount() > 1) {
    AddRowFromTabs(modules, std::u16string(kTotalRowName) + u"\t" + FormatModuleRow(TotalStats));
  }
}

// The cells as the plain algorithms set them: every cell a search of its
// table, row by row.
void AnalysisDocument::CompleteLiterally(VBComponents& components, CompletionProgress& progress) {
  const int64_t n = components.Count();
  // Fan-out of module i: modules j it refers to; fan-in: modules referring to it.
  std::vector<int16_t> fan_in(static_cast<size_t>(n) + 1, 0);
  std::vector<int16_t> fan_out(static_cast<size_t>(n) + 1, 0);
  for (int64_t i = 1; i <= n; ++i) {
    couplingMatrix.ForEachNonZeroColumn(i, [&](int64_t j) {
      if (j > n) return;
      CheckedIncrement(fan_out[static_cast<size_t>(i)], "module fan-out");
      CheckedIncrement(fan_in[static_cast<size_t>(j)], "module fan-in");
    });
    progress.Advance(1);
  }
  ListView& modules = ListViewResult(kModuleTable);
  for (int64_t i = 1; i <= n; ++i) {
    const std::u16string& name = components.Item(i)->Name();
    SetCellByHeader(modules, name, u"*", u"FanIn",
                    ComboModul.ListIndex() == 0 ? Decimal(fan_in[static_cast<size_t>(i)]) : u"???");
    SetCellByHeader(modules, name, u"*", u"FanOut", Decimal(fan_out[static_cast<size_t>(i)]));
    progress.Advance(1);
  }
  for (const auto& entry : registry.ProcNames) {
    SetCellByHeader(ListViewResult(kProcedureTable), components.Item(entry->Module)->Name(),
                    entry->Name, u"FanIn", Decimal(entry->used));
    progress.Advance(1);
  }
}

void AnalysisDocument::EndRun() {
  runtime_.repaint->LockWindowUpdate(nullptr);
  if (TabStrip1.SelectedIndex() != 1) TabStrip1.Select(1);
  // Enabled again only while a project is listed: an environment event
  // during the run may have removed the last one.
  C_Analyse.SetEnabled(ComboProjekt.ListCount() > 0);
  CloseForm(frmAnalyse_, *runtime_.forms);
}

void AnalysisDocument::FailRun(const std::string& what) {
  last_failure_ = RunFailure{what, current_module_, current_procedure_};
  // The notes belong to tables that are emptied.
  if (recorder_ != nullptr) recorder_->Clear();
  // Each step on its own, so that one failing step cannot leave the window
  // locked, the button disabled or the form open.
  try {
    Init(kVbFalse);
  } catch (const std::exception&) {
  }
  try {
    EndRun();
  } catch (const std::exception&) {
    runtime_.repaint->LockWindowUpdate(nullptr);
    C_Analyse.SetEnabled(ComboProjekt.ListCount() > 0);
    CloseForm(frmAnalyse_, *runtime_.forms);
  }
  std::u16string message = u"Die Analyse ist fehlgeschlagen: " + FromUtf8(what);
  if (!current_module_.empty()) message += u"\nModul: " + current_module_;
  if (!current_procedure_.empty()) message += u"\nProzedur: " + current_procedure_;
  runtime_.messages->Show(message, kVbOkOnly, kProductTitle);
}

}  // namespace qorvex
