// The document's analysis state: table access and the stop test of a run.
#include "metrics/analysis_document.h"

namespace qorvex {

ListView& AnalysisDocument::ListViewResult(int64_t index) {
  if (index < 1 || index > kResultTableCount) throw ControlError("invalid control array index");
  return list_views_[static_cast<size_t>(index - 1)];
}

const ListView& AnalysisDocument::ListViewResult(int64_t index) const {
  if (index < 1 || index > kResultTableCount) throw ControlError("invalid control array index");
  return list_views_[static_cast<size_t>(index - 1)];
}

void AnalysisDocument::NoteEnvironmentChanged() {
  if (running_) run_invalidated_ = true;
}

}  // namespace qorvex
