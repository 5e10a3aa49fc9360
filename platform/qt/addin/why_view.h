// "Warum?": how a procedure row's FanOut and InfoFlow come about. The calls
// it makes (FanOut), the variables, constants and parameters it reads
// (DataIn) and writes (DataOut; a written parameter is a ByRef one, and a
// Function's result is one write), each with its line; InfoFlow is DataIn
// times DataOut, the product the table shows. A double-click on a reference
// opens the code at its line.
#pragma once

#include <QLabel>
#include <QTreeWidget>
#include <functional>
#include <vector>

#include "ui/reference_explanation.h"

namespace qorvex::qt {

class WhyView : public QWidget {
 public:
  explicit WhyView(QWidget* parent = nullptr);

  // The explanation of procedure `procedure` of the recorded run;
  // `modules` names the modules (module index - 1); `fan_out` and
  // `info_flow` are the row's cells.
  void Explain(std::span<const RecordedProcedure> procedures, int32_t procedure,
               const FlowExplanation& flow, const std::vector<QString>& modules,
               const QString& fan_out, const QString& info_flow);
  // A row without notes (no run recorded it): why nothing is shown.
  void ShowNothing(const QString& why);

  // What opens the code of module `module` at `line`.
  std::function<void(int64_t module, int64_t line)> open_code;
  // The name of a reference as the code spells it (else the recorded,
  // lower-cased one).
  std::function<QString(const RecordedReference& reference)> name_of;

  QTreeWidget& Tree() const { return *tree_; }
  QLabel& Summary() const { return *summary_; }
  // The groups of the tree.
  enum Group { kCalls = 0, kReads = 1, kWrites = 2 };

 private:
  QLabel* title_;
  QTreeWidget* tree_;
  QLabel* summary_;
  int64_t module_ = 0;
};

}  // namespace qorvex::qt
