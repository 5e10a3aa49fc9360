/*
 * Keeps a tree widget in step with a set of projects: project items at the top, folder items below
 * them, component items below those. The constructor and the watcher's callbacks share the same
 * methods, which change the tree and the two lookup maps together, so that no map entry is left
 * pointing to a deleted item. Items carry their kind in a data role, and project and component
 * items also the address of their object, which the tree does not own. A folder exists just as
 * long as it holds a component.
 */
#include "platform/qt/project_explorer.h"

#include <QHeaderView>
#include <QStyle>
#include <array>
#include <string>

#include "platform/qt/qt_text.h"
#include "platform/qt/repeated_names.h"

namespace qorvex::qt {
namespace {

// Stored on column 0. kNameRole holds a component's bare name, since the visible text may end in a
// file name; kFolderRole holds a folder's index in kFolders.
enum Role { kObjectRole = Qt::UserRole, kKindRole, kNameRole, kFolderRole };
enum ItemKind { kProjectItem, kFolderItem, kComponentItem };

struct Folder {
  const char* caption;
  std::array<int16_t, 2> types;  // 0: no second type
};

// In the IDE's order.
constexpr std::array<Folder, 8> kFolders = {{
    {"Formulare", {kForm, kMDIForm}},
    {"Module", {kStdModule, 0}},
    {"Klassenmodule", {kClassModule, 0}},
    {"Benutzersteuerelemente", {kUserControl, 0}},
    {"Eigenschaftenseiten", {kPropertyPage, 0}},
    {"Benutzerdokumente", {kDocObject, 0}},
    {"Designer", {kActiveXDesigner, 0}},
    {"Zugeh\u00f6rige Dokumente", {kRelatedDocument, kResFile}},
}};

// A type that no folder lists goes to the last one, so the result is a valid index into kFolders,
// as ComponentFolder needs.
int FolderIndex(int16_t type) {
  for (size_t i = 0; i < kFolders.size(); ++i) {
    if (kFolders[i].types[0] == type || kFolders[i].types[1] == type) return static_cast<int>(i);
  }
  return static_cast<int>(kFolders.size()) - 1;
}

QString LastSegment(const std::string& path) {
  const QString p = QString::fromStdString(path);
  // Without a slash lastIndexOf gives -1, and mid(0) keeps the whole path.
  return p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

// "Name (file)", as the IDE lists projects and components.
QString ItemText(const std::u16string& name, const std::string& file) {
  const QString shown = ToQString(name);
  const QString file_name = LastSegment(file);
  if (file_name.isEmpty() || file_name == shown) return shown;
  return shown + QStringLiteral(" (") + file_name + QLatin1Char(')');
}

// T must be the type SetObject was given for this item, because the address is stored as a bare
// number; check KindOf first where the kind is open. A folder stores no address and yields null.
template <class T>
T* ObjectOf(const QTreeWidgetItem* item) {
  return reinterpret_cast<T*>(item->data(0, kObjectRole).value<quintptr>());
}

template <class T>
void SetObject(QTreeWidgetItem* item, T* object, ItemKind kind) {
  item->setData(0, kObjectRole, QVariant::fromValue(reinterpret_cast<quintptr>(object)));
  item->setData(0, kKindRole, kind);
}

ItemKind KindOf(const QTreeWidgetItem* item) {
  return static_cast<ItemKind>(item->data(0, kKindRole).toInt());
}

}  // namespace

QString ComponentFolder(int16_t type) {
  return QString::fromUtf8(kFolders[static_cast<size_t>(FolderIndex(type))].caption);
}

ProjectExplorer::ProjectExplorer(VBProjects& projects, QWidget* parent)
    : QTreeWidget(parent),
      projects_list_(projects),
      watcher_(projects,
               {.ProjectAdded = [this](VBProject& p) { AddProject(p); },
                .ProjectRemoved = [this](VBProject& p) { RemoveProject(p); },
                .ProjectRenamed = [this](VBProject&, const std::u16string&) { LabelProjects(); },
                .ComponentAdded = [this](VBProject& p, VBComponent& c) { AddComponent(p, c); },
                .ComponentRemoved = [this](VBProject&, VBComponent& c) { RemoveComponent(c); },
                .ComponentRenamed = [this](VBProject& p, VBComponent& c,
                                           const std::u16string&) { RenameComponent(p, c); }}) {
  // Made once: the style reads an icon's image files each time it is asked.
  folder_icon_ = style()->standardIcon(QStyle::SP_DirIcon);
  file_icon_ = style()->standardIcon(QStyle::SP_FileIcon);
  setHeaderHidden(true);
  // Long names scroll instead of being cut short.
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The tree's one column is also its last: stretched, it would follow the view's width and not
  // its contents.
  header()->setStretchLastSection(false);
  setRootIsDecorated(true);
  setUniformRowHeights(true);
  for (const auto& project : projects) AddProject(*project);
  connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    // Projects and folders can be activated too; without this check a project's address would be
    // read as a component's.
    if (KindOf(item) == kComponentItem) Q_EMIT ComponentActivated(ObjectOf<VBComponent>(item));
  });
}

QTreeWidgetItem* ProjectExplorer::ItemOf(const VBProject& project) const {
  auto it = projects_.find(&project);
  return it == projects_.end() ? nullptr : it->second;
}

QTreeWidgetItem* ProjectExplorer::ItemOf(const VBComponent& component) const {
  auto it = components_.find(&component);
  return it == components_.end() ? nullptr : it->second;
}

VBProject* ProjectExplorer::CurrentProject() const {
  const QTreeWidgetItem* item = currentItem();
  if (item == nullptr) return nullptr;
  while (item->parent() != nullptr) item = item->parent();
  return ObjectOf<VBProject>(item);
}

VBComponent* ProjectExplorer::CurrentComponent() const {
  const QTreeWidgetItem* item = currentItem();
  return item != nullptr && KindOf(item) == kComponentItem ? ObjectOf<VBComponent>(item) : nullptr;
}

void ProjectExplorer::LabelProjects(const VBProject* removed) {
  const std::vector<QString> shown = ShownNames(projects_list_, removed);
  size_t k = 0;
  for (const auto& project : projects_list_) {
    // Taken for the removed project as well, before it is skipped, so that the names after it stay
    // matched to their projects.
    const QString& name = shown[k++];
    QTreeWidgetItem* item = project.get() != removed ? ItemOf(*project) : nullptr;
    // While the constructor runs, the projects it has not reached yet have no item.
    if (item == nullptr) continue;
    // Where names repeat, the file tells the projects apart.
    const bool repeats = name != ToQString(project->Name());
    item->setText(0, repeats ? name : ItemText(project->Name(), project->File()));
    item->setToolTip(0, QString::fromStdString(project->File()));
  }
}

void ProjectExplorer::AddProject(VBProject& project) {
  auto* item = new QTreeWidgetItem(this);
  item->setIcon(0, style()->standardIcon(QStyle::SP_DirHomeIcon));
  SetObject(item, &project, kProjectItem);
  // Entered before the next two steps: LabelProjects and AddComponent find the item through ItemOf
  // and would pass over this project.
  projects_[&project] = item;
  LabelProjects();
  for (const auto& component : project.VBComponents()) AddComponent(project, *component);
  item->setExpanded(true);
  if (currentItem() == nullptr) setCurrentItem(item);
}

void ProjectExplorer::RemoveProject(VBProject& project) {
  // Deleting the project's item below deletes the items under it, so their map entries have to go
  // too.
  for (const auto& component : project.VBComponents()) components_.erase(component.get());
  auto it = projects_.find(&project);
  if (it == projects_.end()) return;
  delete it->second;
  projects_.erase(it);
  LabelProjects(&project);
}

QTreeWidgetItem* ProjectExplorer::FolderFor(QTreeWidgetItem* project_item, int16_t type) {
  const int wanted = FolderIndex(type);
  int at = 0;
  for (; at < project_item->childCount(); ++at) {
    const int index = project_item->child(at)->data(0, kFolderRole).toInt();
    if (index == wanted) return project_item->child(at);
    // Folders stand in the order of their indexes, so the first larger one marks the place for a
    // new folder. With folders 0 and 2 present, 1 stops at position 1 and goes between them.
    if (index > wanted) break;
  }
  auto* folder = new QTreeWidgetItem({ComponentFolder(type)});
  folder->setIcon(0, folder_icon_);
  folder->setData(0, kKindRole, kFolderItem);
  folder->setData(0, kFolderRole, wanted);
  project_item->insertChild(at, folder);
  folder->setExpanded(true);
  return folder;
}

void ProjectExplorer::AddComponent(VBProject& project, VBComponent& component) {
  QTreeWidgetItem* project_item = ItemOf(project);
  if (project_item == nullptr) return;
  QTreeWidgetItem* folder = FolderFor(project_item, component.Type());
  const QString name = ToQString(component.Name());
  // Behind the names that sort before it or equal it, found by halving: a
  // project of thousands of components is listed in a moment.
  int low = 0, high = folder->childCount();
  // Names before low sort before or equal the new one, names from high on sort after it. Adding
  // "B" to a, b, b, c: middle 2 is equal, so low is 3; middle 3 is after, so high is 3, and the
  // item goes behind both b's. This needs the siblings to be sorted already, so nothing else may
  // reorder them.
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (QString::compare(folder->child(middle)->data(0, kNameRole).toString(), name,
                         Qt::CaseInsensitive) <= 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  const int at = low;
  auto* item = new QTreeWidgetItem({ItemText(component.Name(), component.File())});
  item->setIcon(0, file_icon_);
  SetObject(item, &component, kComponentItem);
  item->setData(0, kNameRole, name);
  folder->insertChild(at, item);
  components_[&component] = item;
}

void ProjectExplorer::RemoveComponent(VBComponent& component) {
  auto it = components_.find(&component);
  if (it == components_.end()) return;
  // Read before the delete, which also takes the item out of its folder; the child count below is
  // then up to date.
  QTreeWidgetItem* folder = it->second->parent();
  delete it->second;
  components_.erase(it);
  if (folder->childCount() == 0) delete folder;
}

void ProjectExplorer::RenameComponent(VBProject& project, VBComponent& component) {
  // Noted first, because RemoveComponent deletes the item and the selection would be lost with it.
  // The null test keeps a component without an item from matching an empty current item.
  const bool current = ItemOf(component) == currentItem() && currentItem() != nullptr;
  RemoveComponent(component);  // put back at its new place in the order
  AddComponent(project, component);
  if (current) setCurrentItem(ItemOf(component));
}

}  // namespace qorvex::qt
