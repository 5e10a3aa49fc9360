// What the tests of Qorvex in the desktop host share: a session on a
// configuration folder of its own, the widgets of Qorvex's tool window as a
// user finds them, clicks on them, and the "DisplayOnConnect" setting.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStringList>
#include <QTabBar>
#include <memory>
#include <optional>
#include <string>

#include "platform/qt/addin/ide_session.h"
#include "tests/platform/qt/host_fixture.h"
#include "tests/support/test_files.h"

namespace qorvex::qt::testing {

class IdeTest : public ::testing::Test {
 protected:
  // A session started on the inputs, its window shown.
  std::unique_ptr<IdeSession> Start(const std::vector<std::string>& inputs,
                                    HostWindowOptions options = {},
                                    ProcedureLimitsReader limits = {});

  // The setting in the user's QorvexAddIn.ini; nothing when none is stored.
  std::optional<std::string> DisplayOnConnect() const;
  void StoreDisplayOnConnect(const std::string& value) const;
  std::string SettingsFolder() const { return scratch_.path() + "/config/qorvex"; }

  // The views of the tool window's controls.
  QPushButton& AnalyseButton(const IdeSession& session) const;
  QComboBox& ProjectList(const IdeSession& session) const;
  QComboBox& ModuleList(const IdeSession& session) const;
  QTabBar& Tabs(const IdeSession& session) const;
  ListViewTable& Table(const IdeSession& session, int64_t index) const;
  QDockWidget& Dock(const IdeSession& session) const;
  static QStringList Entries(const QComboBox& list);

  void Click(QWidget& widget) const;
  // A click on the box itself, which may be far left of the widget's centre.
  void Click(QCheckBox& box) const;
  void ClickHeader(ListViewTable& table, int column) const;
  void ClickTab(QTabBar& tabs, int index) const;
  // The host's menu entry with that text (mnemonics left out).
  QAction& MenuEntry(const IdeSession& session, const QString& text) const;

  // The add-in manager opened through the "Add-Ins" menu, with the row of
  // `id` selected by a click.
  AddInManagerDialog& OpenManager(const IdeSession& session,
                                  const QString& id = "QorvexAddIn.Connect") const;
  void SelectAddIn(AddInManagerDialog& manager, const QString& id) const;
  // Qorvex loaded or unloaded through the manager, which is closed again.
  void LoadQorvex(const IdeSession& session, bool loaded) const;
  std::string AddInListFile() const { return SettingsFolder() + "/vbaddin.ini"; }

  // Writes a generated project of about `lines` code lines; its .vbp.
  std::string GenerateProject(const std::string& folder, int64_t lines) const;

  qorvex::testing::ScratchDir scratch_;
  ConfigHome config_{scratch_.path() + "/config"};
};

}  // namespace qorvex::qt::testing
