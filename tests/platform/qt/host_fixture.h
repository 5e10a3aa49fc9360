// What the tests of the desktop host share: host windows, the example
// project, and small projects written to a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <string>

#include "platform/qt/host_window.h"
#include "tests/support/test_files.h"

namespace qorvex::qt::testing {

std::string ExampleProject();

// The texts of an item's children, in order.
QStringList ChildTexts(const QTreeWidgetItem* item);

class HostTest : public ::testing::Test {
 protected:
  std::unique_ptr<HostWindow> MakeHost() const;
  // Writes folder/NAME.vbp (named NAME) with one standard module per entry
  // of `modules` (written as NAME.bas with a Sub of that name); returns its path.
  std::string WriteProject(const std::string& folder, const std::string& name,
                           const QStringList& modules) const;
  // The component of the first project, by name.
  VBComponent& Component(const std::u16string& name) const;

  qorvex::testing::ScratchDir scratch_;
  std::unique_ptr<HostWindow> host_ = MakeHost();
};

}  // namespace qorvex::qt::testing
