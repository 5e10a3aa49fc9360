// The document's analysis state: table access, the choice of scanner and the
// stop test of a run.
#include "metrics/analysis_document.h"

namespace qorvex {

// Keeps the scanner and the recorder in step around a run. The scanner is built over the registry,
// the matrix and the procedure counters, which are declared before it and so are constructed by
// then. Recording hands it a recorder or null, StartScans empties the notes, and the two accessors
// read them back.
AnalysisDocument::AnalysisDocument(UiRuntime& runtime)
    : runtime_(runtime),
      scanner_(MakeReferenceScanner(false, registry, couplingMatrix, ProcStats)) {}

ListView& AnalysisDocument::ListViewResult(int64_t index) {
  if (index < 1 || index > kResultTableCount) throw ControlError("invalid control array index");
  // Tables count from 1, so index 3 is element 2; the range test keeps 0 from wrapping to a huge
  // size_t.
  return list_views_[static_cast<size_t>(index - 1)];
}

const ListView& AnalysisDocument::ListViewResult(int64_t index) const {
  if (index < 1 || index > kResultTableCount) throw ControlError("invalid control array index");
  return list_views_[static_cast<size_t>(index - 1)];
}

void AnalysisDocument::WaitForReleases() {
  released_names_.Wait();
  released_workers_.Wait();
  for (ListView& table : list_views_) table.WaitForClearedRows();
}

void AnalysisDocument::SetLiteralScans(bool literal) {
  literal_scans_ = literal;
  scanner_ = MakeReferenceScanner(literal, registry, couplingMatrix, ProcStats);
  scanner_->SetRecorder(recorder_.get());
}

void AnalysisDocument::RecordReferences(bool on) {
  if (on && recorder_ == nullptr) recorder_ = std::make_unique<ReferenceRecorder>();
  if (!on) recorder_.reset();
  // Needed in both cases: after the reset it passes null, so the scanner is not left with a
  // pointer to the freed recorder.
  scanner_->SetRecorder(recorder_.get());
}

RecordedReferences AnalysisDocument::References() const {
  return recorder_ != nullptr ? recorder_->References() : RecordedReferences();
}

const std::vector<RecordedProcedure>& AnalysisDocument::RecordedProcedures() const {
  // Static because a reference to it is returned and must outlive the call.
  static const std::vector<RecordedProcedure> none;
  return recorder_ != nullptr ? recorder_->Procedures() : none;
}

void AnalysisDocument::ProcedureMeasured() {
  if (frmAnalyse_ == nullptr) return;
  ProgressBar& bar = frmAnalyse_->ProgressBar1;
  if (bar.Max() > bar.Value()) bar.SetValue(bar.Value() + 1);
}

void AnalysisDocument::StartScans(const ReferenceScanner& shared) {
  scanner_->StartRun();
  scanner_->ShareWith(shared);
  if (recorder_ != nullptr) recorder_->Clear();
}

void AnalysisDocument::FinishScans() { scanner_->FinishRun(); }

void AnalysisDocument::NoteEnvironmentChanged() {
  // Ignored between runs; C_Analyse_Click clears the flag before each run.
  if (running_) run_invalidated_ = true;
}

}  // namespace qorvex
