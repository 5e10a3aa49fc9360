// QorvexDoc, the tool window's document: its controls at their places, the
// three result tables on the tab strip, the double-clicks that lead from
// their rows back to the code, the project and module lists that follow the
// environment, and (through AnalysisDocument) all analysis state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "metrics/analysis_document.h"
#include "source/collection_events.h"
#include "source/object_model.h"

namespace qorvex {

class Connect;

class QorvexDoc : public AnalysisDocument, public UserDocument {
 public:
  // Creates the document's controls and runs UserDocument_Initialize.
  explicit QorvexDoc(UiRuntime& runtime);

  // Event connections to the environment's projects and to the selected
  // project's components (none while no project is listed).
  CollectionEvents<VBProject>::Connection mVBProjectsEvents;
  CollectionEvents<VBComponent>::Connection mVBComponentsEvents;
  Connect* ConnectInst = nullptr;

  // Layout and views.
  void UserDocument_Initialize();
  void UserDocument_Resize();  // whenever the document's size is set
  void TabStrip1_Click();
  void ListViewResult_ColumnClick(int64_t index, int64_t column);

  // Procedure detail and code navigation: a double-click on a procedure row
  // opens its code, on a module row it lists the module's coupling; table 2
  // does nothing.
  void ListViewResult_DblClick(int64_t index);
  // Opens the code window of a procedures-table row (or none) with the
  // procedure's header line at the top, the caret at its start and the
  // keyboard focus in the window.
  void showcode(ListItem* itm);
  // Opens the component's code window as showcode does, at `line` of its
  // code; code that has become shorter since the run opens at its last line.
  void ShowCodeAt(const VBComponent& component, int64_t line);
  // The project whose rows the tables hold, or null.
  std::shared_ptr<VBProject> MeasuredProject() const { return measured_project_.lock(); }

  // Project and module selection.
  // The project selected in the project list, or null when none is.
  std::shared_ptr<VBProject> SelectedProject() const;
  void setze_projekte();
  void Init(VbBool b) override;
  void InitDoc(std::shared_ptr<VBE> vbinst, Connect* c);
  void ComboProjekt_Click();
  void mVBProjectsEvents_ItemAdded(VBProject& project);
  void mVBProjectsEvents_ItemRemoved(VBProject& project);
  void mVBProjectsEvents_ItemRenamed(VBProject& project, const std::u16string& OldName);
  void mVBComponentsEvents_ItemAdded(VBComponent& component);
  void mVBComponentsEvents_ItemRemoved(VBComponent& component);
  void mVBComponentsEvents_ItemRenamed(VBComponent& component, const std::u16string& OldName);

 protected:
  // Every setting of the document's size runs the layout pass.
  void Resized() override { UserDocument_Resize(); }

 private:
  void SetAnalyseEnabled(bool enabled);
  // The module detail of the selected module row, in a message box.
  void ShowModuleDetail();
  // The project whose rows the tables hold: the one selected when the last
  // run began. Selecting another project keeps the tables.
  std::weak_ptr<VBProject> measured_project_;
  // The project that entry `entry` of the project list stands for.
  std::shared_ptr<VBProject> ListedProject(int64_t entry) const;
  // While its ItemRemoved runs, a project is still in the environment's
  // collection but no longer in the list.
  const VBProject* project_being_removed_ = nullptr;
  // The module list's entry of a component of the selected project that
  // carries `name` (see project_selection.cpp), or -1.
  int64_t ComponentEntry(const VBComponent& component, const std::u16string& name) const;
  // An environment event that invalidates the results: tables emptied and
  // disabled, and a run in progress stops at its next poll.
  void EnvironmentChanged();
};

// Column specs of the three tables.
extern const char16_t kProcedureColumns[];
extern const char16_t kAverageColumns[];
extern const char16_t kModuleColumns[];

}  // namespace qorvex
