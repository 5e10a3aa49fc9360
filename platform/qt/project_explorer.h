// The project explorer: a tree of the environment's projects, each with its
// components in folders by kind ("Formulare", "Module", "Klassenmodule",
// ...) as the IDE groups them, sorted by name within a folder. It follows
// the environment's events; a double-click or Enter on a component asks for
// its code.
#pragma once

#include <QTreeWidget>
#include <map>

#include "platform/qt/environment_watcher.h"
#include "source/object_model.h"

namespace qorvex::qt {

// The folder caption of a component type.
QString ComponentFolder(int16_t type);

class ProjectExplorer : public QTreeWidget {
  Q_OBJECT

 public:
  ProjectExplorer(VBProjects& projects, QWidget* parent = nullptr);

  QTreeWidgetItem* ItemOf(const VBProject& project) const;
  QTreeWidgetItem* ItemOf(const VBComponent& component) const;
  // The project of the current item (a project, folder or component), or null.
  VBProject* CurrentProject() const;
  // The component of the current item, or null.
  VBComponent* CurrentComponent() const;

 Q_SIGNALS:
  void ComponentActivated(qorvex::VBComponent* component);

 private:
  // Names the projects' items, with the whole file where names repeat;
  // `removed` is on its way out.
  void LabelProjects(const VBProject* removed = nullptr);
  void AddProject(VBProject& project);
  void RemoveProject(VBProject& project);
  void AddComponent(VBProject& project, VBComponent& component);
  void RemoveComponent(VBComponent& component);
  void RenameComponent(VBProject& project, VBComponent& component);
  // The folder of that type below the project's item, made when missing.
  QTreeWidgetItem* FolderFor(QTreeWidgetItem* project_item, int16_t type);

  const VBProjects& projects_list_;
  QIcon folder_icon_;
  QIcon file_icon_;
  std::map<const VBProject*, QTreeWidgetItem*> projects_;
  std::map<const VBComponent*, QTreeWidgetItem*> components_;
  EnvironmentWatcher watcher_;
};

}  // namespace qorvex::qt
