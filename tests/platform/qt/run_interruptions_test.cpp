// What the user may do in the desktop host while a run lets events run, in
// either of its steps: open, remove or reload projects, remove or rename the
// module being measured, close the tool window, try to unload Qorvex, press
// "Abbrechen" again and again, quit the host. Each time the run ends in
// order (progress form closed, button enabled, repainting resumed) with the
// outcome the action calls for, and a run after it fills the tables exactly
// as the command line prints them.
#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <tuple>

#include "bench/project_generator.h"
#include "platform/qt/qt_text.h"
#include "tests/platform/qt/during_the_run.h"
#include "tests/platform/qt/ide_fixture.h"
#include "tests/platform/qt/message_box_answerer.h"

namespace qorvex::qt::testing {
namespace {

const QString kEnvironmentChanged =
    "Die Analyse wurde abgebrochen, weil sich die Projekte oder Module ge\u00e4ndert haben.";

enum class Ending {
  kCancelled,  // as after "Abbrechen": tables empty and disabled, no message
  kStopped,    // the environment changed: tables empty and disabled, a message says why
  kCompleted,  // the run went on to its end: the tables hold its results
};

class RunInterruptionTest;

struct Interruption {
  const char* name;
  Ending ending;
  // Done at a poll of a run over the project "Generated".
  void (*act)(RunInterruptionTest& test, IdeSession& session, FormDialog& progress);
  // Checks what the action left once the run has returned, before the next run.
  void (*after)(RunInterruptionTest& test, IdeSession& session);
  bool quits = false;  // the host's event loop ends
};

// GoogleTest prints a case's parameter by its action's name, not its bytes.
void PrintTo(const Interruption& interruption, std::ostream* out) { *out << interruption.name; }

// An action and the step of the run in which it is done.
using InterruptionInStep = std::tuple<Interruption, int>;

class RunInterruptionTest : public IdeTest,
                            public ::testing::WithParamInterface<InterruptionInStep> {
 public:
  // One project for all cases, large enough for a run to poll many times;
  // the cases change it in memory only.
  static void SetUpTestSuite() {
    generated_ = std::make_unique<qorvex::testing::ScratchDir>();
    bench::WriteProject({.lines = 300000, .seed = 7}, generated_->path());
  }
  static void TearDownTestSuite() { generated_.reset(); }
  static std::string Generated() { return generated_->path() + "/Generated.vbp"; }

  using IdeTest::AddInListFile;
  using IdeTest::AnalyseButton;
  using IdeTest::Click;
  using IdeTest::Dock;
  using IdeTest::Entries;
  using IdeTest::LoadQorvex;
  using IdeTest::MenuEntry;
  using IdeTest::ModuleList;
  using IdeTest::OpenManager;
  using IdeTest::ProjectList;
  using IdeTest::Table;

  // The measured project, found in the environment by name.
  static VBProject& Project(IdeSession& session, const std::u16string& name) {
    for (const auto& project : session.Window().Environment()->VBProjects()) {
      if (project->Name() == name) return *project;
    }
    throw std::runtime_error("no open project of that name");
  }

  // The module the run is at: in step 1 the one after those the progress bar
  // counts, in step 2 the one of the procedure table's last row.
  static int64_t MeasuredModule(IdeSession& session) {
    QorvexDoc& doc = *session.Document();
    if (doc.ProgressForm()->LabelProgressBar1.Caption() == u"Schritt 1 von 2") {
      return static_cast<int64_t>(doc.ProgressForm()->ProgressBar1.Value()) + 1;
    }
    const ListView& procedures = doc.ListViewResult(kProcedureTable);
    const std::u16string name(procedures.Row(procedures.RowCount()).Cell(1));
    VBComponents& components = Project(session, u"Generated").VBComponents();
    for (int64_t k = 1; k <= components.Count(); ++k) {
      if (components.Item(k)->Name() == name) return k;
    }
    throw std::runtime_error("the module being measured is not in the project");
  }

  // The project's pick in the project list, as a user picks an entry.
  void Pick(IdeSession& session, const QString& project) {
    QComboBox& list = ProjectList(session);
    const int index = list.findText(project);
    ASSERT_GE(index, 0) << project.toStdString();
    list.setCurrentIndex(index);
    list.activated(index);  // as QComboBox signals a pick
  }

  // What the actions note for their checks.
  QString module;                        // the module removed or the new name of the one renamed
  QPointer<AddInManagerDialog> manager;  // left open over the run's end
  bool unloadable_during_the_run = true;

 private:
  static inline std::unique_ptr<qorvex::testing::ScratchDir> generated_;
};

void SelectGenerated(RunInterruptionTest&, IdeSession& session) {
  HostWindow& host = session.Window();
  host.Explorer().setCurrentItem(host.Explorer().topLevelItem(0));
  ASSERT_EQ(host.Explorer().CurrentProject()->Name(), u"Generated");
}

const Interruption kInterruptions[] = {
    {"RemoveTheProject", Ending::kStopped,
     [](RunInterruptionTest& test, IdeSession& session, FormDialog&) {
       // A code window of the project open, as the user may have it.
       VBComponents& components = test.Project(session, u"Generated").VBComponents();
       session.Window().ShowCode(*components.Item(test.MeasuredModule(session)));
       ASSERT_EQ(session.Window().CodeArea().subWindowList().size(), 1);
       SelectGenerated(test, session);
       test.MenuEntry(session, "Projekt entfernen").trigger();
     },
     [](RunInterruptionTest& test, IdeSession& session) {
       EXPECT_EQ(test.Entries(test.ProjectList(session)), QStringList{"Haushaltsbuch"});
       EXPECT_TRUE(session.Window().CodeArea().subWindowList().isEmpty());
     }},
    {"ReloadTheProject", Ending::kStopped,
     [](RunInterruptionTest& test, IdeSession& session, FormDialog&) {
       SelectGenerated(test, session);
       test.MenuEntry(session, "Projekt neu laden").trigger();
     },
     [](RunInterruptionTest& test, IdeSession& session) {
       EXPECT_EQ(test.Entries(test.ProjectList(session)),
                 QStringList({"Haushaltsbuch", "Generated"}));
     }},
    {"RemoveEveryProject", Ending::kStopped,
     [](RunInterruptionTest& test, IdeSession& session, FormDialog&) {
       HostWindow& host = session.Window();
       while (host.Explorer().topLevelItemCount() > 0) {
         host.Explorer().setCurrentItem(host.Explorer().topLevelItem(0));
         test.MenuEntry(session, "Projekt entfernen").trigger();
       }
     },
     [](RunInterruptionTest& test, IdeSession& session) {
       EXPECT_TRUE(test.Entries(test.ProjectList(session)).empty());
       EXPECT_TRUE(test.Entries(test.ModuleList(session)).empty());
       EXPECT_FALSE(test.AnalyseButton(session).isEnabled());
       session.Window().AddProjects({ExampleProject()});
     }},
    {"OpenAnotherProject", Ending::kStopped,
     [](RunInterruptionTest&, IdeSession& session, FormDialog&) {
       // What "Projekt öffnen..." does with the file picked.
       session.Window().OpenProjects({ExampleProject()});
     },
     [](RunInterruptionTest& test, IdeSession& session) {
       EXPECT_EQ(test.Entries(test.ProjectList(session)), QStringList{"Haushaltsbuch"});
     }},
    {"RemoveTheModuleBeingMeasured", Ending::kStopped,
     [](RunInterruptionTest& test, IdeSession& session, FormDialog&) {
       VBComponents& components = test.Project(session, u"Generated").VBComponents();
       const int64_t k = test.MeasuredModule(session);
       // Its code window open, as the user may have it.
       session.Window().ShowCode(*components.Item(k));
       ASSERT_EQ(session.Window().CodeArea().subWindowList().size(), 1);
       test.module = ToQString(components.Item(k)->Name());
       components.Remove(k);
     },
     [](RunInterruptionTest& test, IdeSession& session) {
       const QStringList modules = test.Entries(test.ModuleList(session));
       EXPECT_FALSE(modules.contains(test.module));
       EXPECT_TRUE(session.Window().CodeArea().subWindowList().isEmpty());
       EXPECT_EQ(modules.size(), test.Project(session, u"Generated").VBComponents().Count() + 1);
     }},
    {"RenameTheModuleBeingMeasured", Ending::kStopped,
     [](RunInterruptionTest& test, IdeSession& session, FormDialog&) {
       VBComponents& components = test.Project(session, u"Generated").VBComponents();
       const int64_t k = test.MeasuredModule(session);
       components.Rename(k, components.Item(k)->Name() + u"Neu");
       test.module = ToQString(components.Item(k)->Name());
     },
     [](RunInterruptionTest& test, IdeSession& session) {
       EXPECT_TRUE(test.Entries(test.ModuleList(session)).contains(test.module));
     }},
    {"CloseTheToolWindow", Ending::kCompleted,
     [](RunInterruptionTest& test, IdeSession& session, FormDialog&) {
       QDockWidget& dock = test.Dock(session);
       auto* close = dock.findChild<QAbstractButton*>("qt_dockwidget_closebutton");
       ASSERT_NE(close, nullptr);
       test.Click(*close);
       EXPECT_FALSE(dock.isVisible());
     },
     [](RunInterruptionTest& test, IdeSession& session) {
       EXPECT_FALSE(test.Dock(session).isVisible());
       test.MenuEntry(session, "pentavio Qorvex").trigger();
       EXPECT_TRUE(test.Dock(session).isVisible());
       // The view shows what the run wrote while it was closed.
       for (int64_t i = 1; i <= kResultTableCount; ++i) {
         EXPECT_EQ(test.Table(session, i).model()->rowCount(),
                   session.Document()->ListViewResult(i).RowCount())
             << i;
       }
     }},
    {"UnloadQorvex", Ending::kCompleted,
     [](RunInterruptionTest& test, IdeSession& session, FormDialog&) {
       // Left open: the run ends by itself meanwhile.
       test.manager = &test.OpenManager(session);
       test.unloadable_during_the_run = test.manager->LoadedBox().isEnabled();
       test.Click(test.manager->LoadedBox());
       // Asked directly, as the box would if it could, the manager refuses
       // too and writes nothing; so does the connection itself.
       session.Manager().SetLoaded("QorvexAddIn.Connect", false);
       EXPECT_FALSE(session.Connection().Disconnect(kRemoveUserClosed));
       EXPECT_NE(session.Document(), nullptr);
       EXPECT_TRUE(session.Manager().Find("QorvexAddIn.Connect")->Loaded());
       EXPECT_FALSE(std::filesystem::exists(test.AddInListFile()));
     },
     [](RunInterruptionTest& test, IdeSession& session) {
       EXPECT_FALSE(test.unloadable_during_the_run);
       ASSERT_TRUE(test.manager);
       QCheckBox& loaded = test.manager->LoadedBox();
       // Once the run has ended, Qorvex can be unloaded from the open manager.
       EXPECT_TRUE(QTest::qWaitFor([&] { return loaded.isEnabled(); }, 2000));
       EXPECT_TRUE(loaded.isChecked());
       test.Click(loaded);
       EXPECT_EQ(session.Document(), nullptr);
       test.manager->accept();
       test.LoadQorvex(session, true);
       ASSERT_NE(session.Document(), nullptr);
     }},
    {"AbbrechenFiveTimes", Ending::kCancelled,
     [](RunInterruptionTest& test, IdeSession&, FormDialog& progress) {
       // Two clicks before the run looks again, three more as fast as the
       // events come, on the button as long as it is shown.
       QPointer<QPushButton> button = progress.findChild<QPushButton*>();
       ASSERT_TRUE(button);
       const auto click = [&test, button] {
         if (button && button->isVisible()) test.Click(*button);
       };
       click();
       click();
       for (int i = 0; i < 3; ++i) QTimer::singleShot(i, button, click);
     },
     [](RunInterruptionTest&, IdeSession& session) {
       EXPECT_EQ(session.Document()->CancelRequested, kVbTrue);
     }},
    {"QuitTheHost", Ending::kCancelled,
     [](RunInterruptionTest& test, IdeSession& session, FormDialog&) {
       test.MenuEntry(session, "Beenden").trigger();
     },
     [](RunInterruptionTest&, IdeSession& session) { EXPECT_FALSE(session.Window().isVisible()); },
     true},
};

// Tells how the host's event loop ended: the host quit it, the test ended it
// after the run, or the watch did when neither happened.
class QuitWatch : public QObject {
 public:
  enum Status { kQuit = 0, kWentOn = 2, kHung = 3 };
  QuitWatch() {
    qApp->installEventFilter(this);
    QTimer::singleShot(std::chrono::seconds(20), this, [] { QApplication::exit(kHung); });
  }
  // Ends the loop now, unless the host asked to quit.
  void EndUnlessQuitting() {
    QTimer::singleShot(0, this, [this] {
      if (!quitting_) QApplication::exit(kWentOn);
    });
  }
  bool eventFilter(QObject* target, QEvent* event) override {
    if (target == qApp && event->type() == QEvent::Quit) quitting_ = true;
    return false;
  }

 private:
  bool quitting_ = false;
};

// The run returned in order: no run, no progress form shown, the button
// enabled while a project is listed, repainting resumed, the hourglass gone.
void ExpectAnOrderlyEnd(RunInterruptionTest& test, IdeSession& session) {
  QorvexDoc& doc = *session.Document();
  EXPECT_FALSE(doc.Running());
  EXPECT_EQ(doc.ProgressForm(), nullptr);
  // Any dialog that still shows a form (FormDialog has no meta-object of its own).
  for (QDialog* dialog : session.Window().findChildren<QDialog*>()) {
    if (auto* form = dynamic_cast<FormDialog*>(dialog)) {
      EXPECT_FALSE(form->isVisible());
    }
  }
  EXPECT_EQ(test.AnalyseButton(session).isEnabled(), doc.ComboProjekt.ListCount() > 0);
  EXPECT_TRUE(session.DocumentView()->updatesEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_P(RunInterruptionTest, TheRunEndsInOrderAndTheWindowWorksAfterIt) {
  const auto& [action, step] = GetParam();
  const QStringList printed = PrintedTables(ExampleProject(), scratch_.path());
  ASSERT_EQ(printed.size(), 4);
  std::unique_ptr<IdeSession> session = Start({Generated(), ExampleProject()});
  ASSERT_EQ(Entries(ProjectList(*session)), QStringList({"Generated", "Haushaltsbuch"}));

  MessageBoxAnswerer answerer;
  DuringTheRun during(
      *session, [&](FormDialog& progress) { action.act(*this, *session, progress); }, step);
  // The click comes from the host's event loop, as a user's does. Once the
  // run has returned the test ends the loop, unless the host quits it.
  QuitWatch quit;
  QTimer::singleShot(0, &session->Window(), [&] {
    Click(AnalyseButton(*session));
    quit.EndUnlessQuitting();
  });
  const int status = QApplication::exec();
  ASSERT_TRUE(during.Done());
  EXPECT_TRUE(during.RepaintSuspendedAtTheAction());
  // Where the run stopped: an interrupted one in the step of the action.
  EXPECT_EQ(ToQString(during.LastCaption()),
            QString("Schritt %1 von 2").arg(action.ending == Ending::kCompleted ? 2 : step));
  EXPECT_EQ(status, action.quits ? QuitWatch::kQuit : QuitWatch::kWentOn);
  ExpectAnOrderlyEnd(*this, *session);
  QorvexDoc& doc = *session->Document();
  EXPECT_FALSE(doc.LastFailure().has_value());
  if (action.ending == Ending::kStopped) {
    ASSERT_EQ(answerer.Answered().size(), 1u);
    EXPECT_EQ(answerer.Answered()[0].text, kEnvironmentChanged);
  } else {
    EXPECT_TRUE(answerer.Answered().empty());
  }
  for (int64_t i = 1; i <= kResultTableCount; ++i) {
    const ListView& list = doc.ListViewResult(i);
    if (action.ending == Ending::kCompleted) {
      EXPECT_TRUE(list.Enabled()) << i;
      if (i != kProcedureTable) {
        EXPECT_EQ(list.Row(list.RowCount()).Cell(1), u"(gesamt)") << i;
      }
    } else {
      EXPECT_FALSE(list.Enabled()) << i;
      EXPECT_EQ(list.RowCount(), 0) << i;
    }
  }
  action.after(*this, *session);
  if (::testing::Test::HasFatalFailure()) return;

  if (action.quits) {
    // The host quits: Qorvex is unloaded with its window visible.
    session->Quit();
    EXPECT_EQ(session->Document(), nullptr);
    EXPECT_EQ(DisplayOnConnect(), "1");
    return;
  }
  Pick(*session, "Haushaltsbuch");
  Click(AnalyseButton(*session));
  ExpectAnOrderlyEnd(*this, *session);
  for (int64_t i = 1; i <= kResultTableCount; ++i) {
    EXPECT_EQ(
        ModelText(Tabs(*session).tabText(static_cast<int>(i - 1)), *Table(*session, i).model()),
        printed[static_cast<int>(i)].toStdString())
        << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Actions, RunInterruptionTest,
                         ::testing::Combine(::testing::ValuesIn(kInterruptions),
                                            ::testing::Values(1, 2)),
                         [](const ::testing::TestParamInfo<InterruptionInStep>& info) {
                           return std::string(std::get<0>(info.param).name) + "InStep" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace qorvex::qt::testing
