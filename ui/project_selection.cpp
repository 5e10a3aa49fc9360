// The project and module lists: filled when the document receives the
// environment, rebuilt when the project selection changes, and kept in step
// with the environment's project and component events. Every such change,
// except a project rename, empties and disables the result tables.
#include "ui/qorvex_doc.h"

namespace qorvex {
namespace {

// The entry of `list` that stands for `item`: the one at the item's
// position in its collection (entry `first` is item 1), when it carries
// `name`; otherwise the first entry from `first` on that carries it; -1
// when none does. By position first, so that an event for the second of two
// items of the same name acts on the second one's entry.
template <class T>
int64_t EntryOf(const ComboBox& list, const ObjectCollection<T>& collection, const T& item,
                const std::u16string& name, int64_t first) {
  for (int64_t k = 1; k <= collection.Count(); ++k) {
    if (collection.Item(k).get() != &item) continue;
    const int64_t entry = first + k - 1;
    if (entry < list.ListCount() && list.List(entry) == name) return entry;
    break;
  }
  for (int64_t i = first; i < list.ListCount(); ++i) {
    if (list.List(i) == name) return i;
  }
  return -1;
}

}  // namespace

void QorvexDoc::InitDoc(std::shared_ptr<VBE> vbinst, Connect* c) {
  VBInst = std::move(vbinst);
  ConnectInst = c;
  CollectionEvents<VBProject>::Handlers handlers;
  handlers.ItemAdded = [this](VBProject& p) { mVBProjectsEvents_ItemAdded(p); };
  handlers.ItemRemoved = [this](VBProject& p) { mVBProjectsEvents_ItemRemoved(p); };
  handlers.ItemRenamed = [this](VBProject& p, const std::u16string& old) {
    mVBProjectsEvents_ItemRenamed(p, old);
  };
  mVBProjectsEvents = VBInst->VBProjects().Events().Connect(std::move(handlers));
  setze_projekte();
  Init(kVbFalse);
}

void QorvexDoc::setze_projekte() {
  ComboProjekt.Clear();
  ComboModul.Clear();
  // Bound again by ComboProjekt_Click when a project is listed.
  mVBComponentsEvents.Disconnect();
  for (const auto& project : VBInst->VBProjects()) ComboProjekt.AddItem(project->Name());
  SetAnalyseEnabled(ComboProjekt.ListCount() > 0);
  if (ComboProjekt.ListCount() > 0) ComboProjekt.SetListIndex(0);
}

void QorvexDoc::ComboProjekt_Click() {
  if (ComboProjekt.ListIndex() == -1) return;
  std::shared_ptr<VBProject> project = ListedProject(ComboProjekt.ListIndex());
  CollectionEvents<VBComponent>::Handlers handlers;
  handlers.ItemAdded = [this](VBComponent& c) { mVBComponentsEvents_ItemAdded(c); };
  handlers.ItemRemoved = [this](VBComponent& c) { mVBComponentsEvents_ItemRemoved(c); };
  handlers.ItemRenamed = [this](VBComponent& c, const std::u16string& old) {
    mVBComponentsEvents_ItemRenamed(c, old);
  };
  mVBComponentsEvents = project->VBComponents().Events().Connect(std::move(handlers));
  ComboModul.Clear();
  ComboModul.AddItem(u"(alle Module)");
  for (const auto& component : project->VBComponents()) ComboModul.AddItem(component->Name());
  ComboModul.SetListIndex(0);
}

std::shared_ptr<VBProject> QorvexDoc::ListedProject(int64_t entry) const {
  VBProjects& projects = VBInst->VBProjects();
  if (project_being_removed_ == nullptr) return projects.Item(entry + 1);
  // Entry k is the k-th project other than the one being removed: selecting
  // entry 0 after the selected project's removal must bind its successor,
  // not the project on its way out.
  int64_t k = entry;
  for (const auto& project : projects) {
    if (project.get() == project_being_removed_) continue;
    if (k-- == 0) return project;
  }
  return projects.Item(entry + 1);  // not listed: the collection's own error
}

void QorvexDoc::Init(VbBool b) {
  // Enabled tables are a run's beginning: their rows will be the selected
  // project's.
  measured_project_.reset();
  if (b != kVbFalse) measured_project_ = SelectedProject();
  const int64_t n = TabStrip1.TabCount();
  for (int64_t i = 1; i <= n; ++i) {
    ListViewResult(i).SetEnabled(b != kVbFalse);
    ListViewResult(i).ClearRows();
  }
}

std::shared_ptr<VBProject> QorvexDoc::SelectedProject() const {
  if (VBInst == nullptr || ComboProjekt.ListIndex() == -1) return nullptr;
  return ListedProject(ComboProjekt.ListIndex());
}

void QorvexDoc::SetAnalyseEnabled(bool enabled) {
  // During a run the button stays disabled, so that runs never overlap; the
  // run's ending sets it from the project list.
  if (!Running()) C_Analyse.SetEnabled(enabled);
}

void QorvexDoc::EnvironmentChanged() {
  NoteEnvironmentChanged();
  Init(kVbFalse);
}

void QorvexDoc::mVBProjectsEvents_ItemAdded(VBProject& project) {
  ComboProjekt.AddItem(project.Name());
  SetAnalyseEnabled(true);
  if (ComboProjekt.ListIndex() == -1) ComboProjekt.SetListIndex(0);
  EnvironmentChanged();
}

void QorvexDoc::mVBProjectsEvents_ItemRemoved(VBProject& project) {
  project_being_removed_ = &project;
  struct Done {
    const VBProject*& removing;
    ~Done() { removing = nullptr; }
  } done{project_being_removed_};
  const int64_t entry = EntryOf(ComboProjekt, VBInst->VBProjects(), project, project.Name(), 0);
  if (entry >= 0) ComboProjekt.RemoveItem(entry);
  SetAnalyseEnabled(ComboProjekt.ListCount() > 0);
  if (ComboProjekt.ListIndex() == -1) {
    if (ComboProjekt.ListCount() > 0) {
      ComboProjekt.SetListIndex(0);
    } else {
      // No project is listed: the one on its way out is no longer followed.
      mVBComponentsEvents.Disconnect();
      ComboModul.Clear();
    }
  }
  EnvironmentChanged();
}

void QorvexDoc::mVBProjectsEvents_ItemRenamed(VBProject& project, const std::u16string& OldName) {
  const int64_t entry = EntryOf(ComboProjekt, VBInst->VBProjects(), project, OldName, 0);
  if (entry >= 0) ComboProjekt.SetList(entry, project.Name());
}

int64_t QorvexDoc::ComponentEntry(const VBComponent& component, const std::u16string& name) const {
  // The events come from the selected project's components; entry 0 is
  // "(alle Module)".
  static const VBComponents kNone;
  const std::shared_ptr<VBProject> project = SelectedProject();
  return EntryOf(ComboModul, project != nullptr ? project->VBComponents() : kNone, component, name,
                 1);
}

void QorvexDoc::mVBComponentsEvents_ItemAdded(VBComponent& component) {
  ComboModul.AddItem(component.Name());
  EnvironmentChanged();
}

void QorvexDoc::mVBComponentsEvents_ItemRemoved(VBComponent& component) {
  const int64_t entry = ComponentEntry(component, component.Name());
  if (entry >= 0) ComboModul.RemoveItem(entry);
  if (ComboModul.ListIndex() == -1) ComboModul.SetListIndex(0);
  EnvironmentChanged();
}

void QorvexDoc::mVBComponentsEvents_ItemRenamed(VBComponent& component,
                                                const std::u16string& OldName) {
  const int64_t entry = ComponentEntry(component, OldName);
  if (entry >= 0) ComboModul.SetList(entry, component.Name());
  EnvironmentChanged();
}

}  // namespace qorvex
