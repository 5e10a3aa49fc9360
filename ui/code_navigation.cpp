// From the numbers back to the code: a double-click on a procedure row opens
// the procedure in its code window, on a module row it shows which modules
// the module uses and is used by. Both look the row up in the selected
// project by the module name in its first column.
#include <algorithm>

#include "metrics/result_tables.h"
#include "source/product.h"
#include "ui/module_coupling.h"
#include "ui/procedure_locations.h"
#include "ui/qorvex_doc.h"

namespace qorvex {

void QorvexDoc::ListViewResult_DblClick(int64_t index) {
  if (index == kProcedureTable) {
    showcode(ListViewResult(kProcedureTable).SelectedItem());
  } else if (index == kModuleTable) {
    ShowModuleDetail();
  }
}

void QorvexDoc::showcode(ListItem* itm) {
  if (itm == nullptr) return;
  const std::shared_ptr<VBProject> project = SelectedProject();
  // The rows' lines are those of the measured project's code: a component of
  // the same name in another project would open at a line that means nothing.
  if (project == nullptr || project != measured_project_.lock()) return;
  const ProcedureLocation at = ProcedureLocations(*project).Of(*itm);
  if (at.component == nullptr || at.line == 0) return;
  ShowCodeAt(*at.component, at.line);
}

void QorvexDoc::ShowCodeAt(const VBComponent& component, int64_t line) {
  const CodeModule& module = component.CodeModule();
  line = std::min(line, std::max<int64_t>(module.CountOfLines(), 1));
  // The pane is asked for anew for each step, as the environment's object
  // model is; a host without code panes opens nothing.
  if (auto pane = module.CodePane()) pane->SetSelection(line, 1, line, 1);
  if (auto pane = module.CodePane()) pane->SetTopLine(line);
  if (auto pane = module.CodePane()) pane->Show();
  if (auto pane = module.CodePane()) {
    if (auto window = pane->Window()) window->SetFocus();
  }
}

void QorvexDoc::ShowModuleDetail() {
  Screen& screen = Runtime().screen;
  screen.SetMousePointer(kMousePointerHourglass);
  const std::shared_ptr<VBProject> project = SelectedProject();
  const ListItem* row = ListViewResult(kModuleTable).SelectedItem();
  std::optional<ModuleCoupling> coupling;
  if (project != nullptr && row != nullptr) {
    coupling = CouplingOfModule(couplingMatrix, project->VBComponents(), row->Text());
  }
  screen.SetMousePointer(kMousePointerDefault);
  if (!coupling) return;
  Runtime().messages->Show(CouplingText(*coupling), kVbOkOnly, std::u16string(row->Text()));
  screen.SetMousePointer(kMousePointerDefault);
}

}  // namespace qorvex
