// The code window of one component: its code module's lines, numbered as
// the code module numbers them, read-only and coloured, in a sub-window of
// the MDI area. What a code pane does to it (selection, top line, showing,
// focus) is done here.
#pragma once

#include <QMdiSubWindow>
#include <cstdint>

#include "source/object_model.h"

namespace qorvex::qt {

class CodeEditor;

class CodeWindow : public QMdiSubWindow {
  Q_OBJECT

 public:
  CodeWindow(const VBProject& project, const VBComponent& component, QWidget* parent = nullptr);

  CodeEditor& Editor() const { return *editor_; }
  // "Project - Component (Code)", as the IDE titles its code windows.
  void UpdateTitle(const VBProject& project, const VBComponent& component);

  // Caret from (start line, start column) to (end line, end column), all
  // 1-based; positions beyond the code are taken to its nearest end.
  void SetSelection(int64_t start_line, int64_t start_column, int64_t end_line, int64_t end_column);
  void SetTopLine(int64_t line);
  // Shows the window in front of the others, as the active one.
  void ShowInFront();
  // Shows it in front and gives its code the keyboard focus.
  void Focus();
  bool Shown() const { return !isHidden(); }

 private:
  CodeEditor* editor_;
  bool sized_ = false;
};

}  // namespace qorvex::qt
