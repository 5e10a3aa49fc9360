// QorvexDoc's layout and views: the controls at their design places, the
// column sets of the three result tables, the layout pass that makes the tab
// strip and the tables follow the window's size, the tab switch and the
// header-click sort.
#include "ui/qorvex_doc.h"

#include "grid/grid_operations.h"

namespace qorvex {

const char16_t kProcedureColumns[] =
    u"Modul,1000,Proc,2000,Par,600R,McCabe,600R,Indent,600R,LOC,600R,Stmts,600R,Comment,600R,"
    u"Empty,600R,LineLen,600R,FanIn,600R,FanOut,600R,InfoFlow,600R";
const char16_t kAverageColumns[] =
    u"Modul,1000,Par,1000R,McCabe,1000R,Indent,1000R,LOC,1000R,Statements,1000R,Comment,1000R,"
    u"Empty,1000R,LineLen,1000R";
const char16_t kModuleColumns[] =
    u"Modul,1000,LOC,600R,Stmts,600R,Glob.Var,600R,Const,600R,Proc,600R,FanIn,600R,FanOut,600R";

QorvexDoc::QorvexDoc(UiRuntime& runtime) : AnalysisDocument(runtime) {
  C_Analyse.Move(120, 120, 1455, 285);
  C_Analyse.SetCaption(u"Analyse");
  Label1.Move(1680, 180, 615, 255);
  Label1.SetCaption(u"Projekt:");
  ComboProjekt.Move(2280, 120, 2535, 315);
  Label2.Move(4920, 180, 615, 255);
  Label2.SetCaption(u"Modul:");
  ComboModul.Move(5520, 120, 2535, 315);

  TabStrip1.Move(120, 600, 8295, 2775);
  TabStrip1.AddTab(u"Prozeduren");
  TabStrip1.AddTab(u"Ø Prozeduren");
  TabStrip1.AddTab(u"Module");

  // The tables share the top-left corner of the tab strip's page area.
  ListViewResult(kProcedureTable).Move(240, 1080, 1935, 1335);
  ListViewResult(kAverageTable).Move(240, 1080, 2415, 1575);
  ListViewResult(kModuleTable).Move(240, 1080, 2895, 1935);

  TabStrip1.OnClick = [this] { TabStrip1_Click(); };
  C_Analyse.OnClick = [this] { C_Analyse_Click(); };
  ComboProjekt.OnClick = [this] { ComboProjekt_Click(); };
  for (int64_t i = 1; i <= kResultTableCount; ++i) {
    ListViewResult(i).OnColumnClick = [this, i](int64_t column) {
      ListViewResult_ColumnClick(i, column);
    };
    ListViewResult(i).OnDblClick = [this, i] { ListViewResult_DblClick(i); };
  }

  UserDocument_Initialize();
  // The design size, laid out as every size after it; a host sets its own.
  Move(0, 0, 2025, 975);
  // Which tab shows first is ours to choose: the first one, as after a run.
  TabStrip1.Select(1);
}

void QorvexDoc::UserDocument_Initialize() {
  SetupColumns(ListViewResult(kProcedureTable), kProcedureColumns);
  SetupColumns(ListViewResult(kAverageTable), kAverageColumns);
  SetupColumns(ListViewResult(kModuleTable), kModuleColumns);
}

void QorvexDoc::UserDocument_Resize() {
  // Margins in twips: the tab strip keeps 120 free to the right and below,
  // the tables 240. A size that would not be positive is not applied.
  const double w = Width();
  const double h = Height();
  if (w - 240 > 0) TabStrip1.SetWidth(w - 240);
  if (h - TabStrip1.Top() - 120 > 0) TabStrip1.SetHeight(h - TabStrip1.Top() - 120);
  ListView& first = ListViewResult(kProcedureTable);
  if (w - 480 > 0) first.SetWidth(w - 480);
  if (h - first.Top() - 240 > 0) first.SetHeight(h - first.Top() - 240);
  for (int64_t i = 2; i <= TabStrip1.TabCount(); ++i) {
    ListViewResult(i).SetWidth(first.Width());
    ListViewResult(i).SetHeight(first.Height());
  }
}

void QorvexDoc::TabStrip1_Click() {
  const int64_t selected = TabStrip1.SelectedIndex();
  for (int64_t i = 1; i <= TabStrip1.TabCount(); ++i) ListViewResult(i).SetVisible(i == selected);
}

void QorvexDoc::ListViewResult_ColumnClick(int64_t index, int64_t column) {
  SortByColumn(ListViewResult(index), column, Runtime().screen);
}

}  // namespace qorvex
