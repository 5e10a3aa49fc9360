/*
 * Gives the host tests their readers and builders: tree items and models become plain string lists
 * that a test can compare in one step, and small projects are written as files to the scratch
 * folder. The environment variable for the settings folder must be redirected before a host window
 * is made, and the fixture gets that from the order of its members.
 */
#include "tests/platform/qt/host_fixture.h"

#include <stdexcept>

namespace qorvex::qt::testing {

std::string ExampleProject() { return QORVEX_EXAMPLE_PROJECT; }

QStringList ChildTexts(const QTreeWidgetItem* item) {
  QStringList texts;
  for (int i = 0; i < item->childCount(); ++i) texts << item->child(i)->text(0);
  return texts;
}

QStringList RowTexts(const QAbstractItemModel& model, const QString& separator) {
  QStringList rows;
  for (int r = 0; r < model.rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < model.columnCount(); ++c) cells << model.index(r, c).data().toString();
    rows << cells.join(separator);
  }
  return rows;
}

// Whether the variable was set is kept apart from its value: qgetenv gives an empty array both for
// an unset variable and for one set to nothing, and the destructor has to restore the right one.
ConfigHome::ConfigHome(const std::string& folder)
    : was_set_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")), saved_(qgetenv("XDG_CONFIG_HOME")) {
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder));
}

ConfigHome::~ConfigHome() {
  if (was_set_) {
    qputenv("XDG_CONFIG_HOME", saved_);
  } else {
    qunsetenv("XDG_CONFIG_HOME");
  }
}

std::unique_ptr<HostWindow> HostTest::MakeHost(DocumentViewFactory views) const {
  HostWindowOptions options;
  options.document_views = std::move(views);
  return std::make_unique<HostWindow>(std::move(options));
}

std::string HostTest::WriteProject(const std::string& folder, const std::string& name,
                                   const QStringList& modules) const {
  std::string vbp = "Type=Exe\r\n";
  for (const QString& m : modules) {
    const std::string module = m.toStdString();
    scratch_.Write(
        folder + "/" + module + ".bas",
        "Attribute VB_Name = \"" + module + "\"\r\nPublic Sub " + module + "()\r\nEnd Sub\r\n");
    vbp += "Module=" + module + "; " + module + ".bas\r\n";
  }
  return scratch_.Write(folder + "/" + name + ".vbp", vbp + "Name=\"" + name + "\"\r\n");
}

VBComponent& HostTest::Component(const std::u16string& name) const {
  // Looks only in the first project, as Item counts from 1; an unknown name throws, so callers
  // need no null check.
  for (const auto& c : host_->Environment()->VBProjects().Item(1)->VBComponents()) {
    if (c->Name() == name) return *c;
  }
  throw std::runtime_error("no such component");
}

}  // namespace qorvex::qt::testing
