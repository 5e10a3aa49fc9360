// What the tests of the desktop host share: host windows on a settings file
// of their own in a scratch folder, the example project, and small
// projects written to the scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QStringList>
#include <memory>
#include <string>

#include "platform/qt/host_window.h"
#include "tests/support/test_files.h"

namespace qorvex::qt::testing {

std::string ExampleProject();

// The texts of an item's children, in order.
QStringList ChildTexts(const QTreeWidgetItem* item);
// A model's rows, each its cells' texts joined by `separator`.
QStringList RowTexts(const QAbstractItemModel& model, const QString& separator);

// Points XDG_CONFIG_HOME at a folder for the object's lifetime.
class ConfigHome {
 public:
  explicit ConfigHome(const std::string& folder);
  ~ConfigHome();
  ConfigHome(const ConfigHome&) = delete;
  ConfigHome& operator=(const ConfigHome&) = delete;

 private:
  bool was_set_;
  QByteArray saved_;
};

class HostTest : public ::testing::Test {
 protected:
  // A new host window; its settings file lies in the scratch folder.
  std::unique_ptr<HostWindow> MakeHost(DocumentViewFactory views = {}) const;
  // Writes folder/NAME.vbp (named NAME) with one standard module per entry
  // of `modules` (written as NAME.bas with a Sub of that name); returns its path.
  std::string WriteProject(const std::string& folder, const std::string& name,
                           const QStringList& modules) const;
  // The component of the first project, by name.
  VBComponent& Component(const std::u16string& name) const;

  qorvex::testing::ScratchDir scratch_;
  ConfigHome config_{scratch_.path() + "/config"};
  std::unique_ptr<HostWindow> host_ = MakeHost();
};

}  // namespace qorvex::qt::testing
