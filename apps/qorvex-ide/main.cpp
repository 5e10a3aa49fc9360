// Entry point of the desktop host `qorvex-ide`: a main window standing in
// for the environment, with Qorvex connected as an add-in and the projects
// named on the command line open.
#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>

#include "apps/qorvex-ide/project_limits.h"
#include "apps/qorvex-ide/screenshot.h"
#include "platform/qt/addin/ide_session.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_translation.h"
#include "platform/qt/window_frame_hints.h"
#include "platform/vbfiles/decoding.h"

namespace {

using qorvex::qt::HostWindow;
using qorvex::qt::IdeSession;

// The first component of that name in any open project, or null.
qorvex::VBComponent* FindComponent(qorvex::VBE& vbe, const QString& name) {
  for (const auto& project : vbe.VBProjects()) {
    for (const auto& component : project->VBComponents()) {
      if (qorvex::qt::ToQString(component->Name()) == name) return component.get();
    }
  }
  return nullptr;
}

// The dock of the view with that title, or null.
QDockWidget* ViewDock(const qorvex::qt::ResultViews& views, const QString& title) {
  for (QDockWidget* dock :
       {&views.CouplingDock(), &views.DistributionDock(), &views.ModuleMapDock()}) {
    if (dock->windowTitle() == title) return dock;
  }
  return nullptr;
}

// Calls `then` once no run of Qorvex is in progress.
void AfterRun(IdeSession& session, const std::function<void()>& then) {
  const qorvex::QorvexDoc* doc = session.Document();
  if (doc == nullptr || !doc->Running()) {
    then();
    return;
  }
  QTimer::singleShot(50, &session.Window(), [&session, then] { AfterRun(session, then); });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("qorvex-ide"));
  QApplication::setApplicationVersion(QStringLiteral("0.1.0"));
  qorvex::qt::FrameMessageBoxes();

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("The desktop host of Qorvex: opens Visual Basic projects in a window "
                     "that stands in for the development environment."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("PATH"),
                               QStringLiteral("a .vbp, a .vbg or a directory holding .vbp files"),
                               QStringLiteral("[PATH...]"));
  const QCommandLineOption encoding(
      QStringLiteral("encoding"),
      QStringLiteral("code page of files that are not UTF-8 (default: WINDOWS-1252)"),
      QStringLiteral("NAME"), QStringLiteral("WINDOWS-1252"));
  const QCommandLineOption code(QStringLiteral("code"),
                                QStringLiteral("open the code window of this component"),
                                QStringLiteral("NAME"));
  const QCommandLineOption screenshot(
      QStringLiteral("screenshot"),
      QStringLiteral("save a picture of the window as PNG once it is shown (and the run of "
                     "--analyse has ended), then quit"),
      QStringLiteral("FILE"));
  const QCommandLineOption analyse(
      QStringLiteral("analyse"),
      QStringLiteral("click \"Analyse\" in Qorvex's window once it is shown"));
  const QCommandLineOption view(
      QStringLiteral("view"),
      QStringLiteral("open one of Qorvex's views of the last run: Kopplung, Verteilung or "
                     "Modulkarte"),
      QStringLiteral("NAME"));
  const QCommandLineOption cell(
      QStringLiteral("cell"),
      QStringLiteral("in Kopplung, list the references of the cell of module FROM's row and "
                     "module TO's column after the run"),
      QStringLiteral("FROM,TO"));
  parser.addOptions({encoding, code, screenshot, analyse, view, cell});
  // Wrong usage ends with status 2, as with the command line's qorvex.
  if (!parser.parse(QApplication::arguments())) {
    std::fprintf(stderr, "qorvex-ide: %s\n", parser.errorText().toLocal8Bit().constData());
    return 2;
  }
  if (parser.isSet(help)) parser.showHelp(0);
  if (parser.isSet(version)) parser.showVersion();
  // The window's Qt texts in German, as its own; the command line's usage
  // and messages on standard error stay English, as qorvex's.
  qorvex::qt::InstallQtTranslation();

  qorvex::qt::HostWindowOptions options;
  options.load.encoding = parser.value(encoding).toStdString();
  if (!qorvex::vbfiles::IsKnownEncoding(options.load.encoding)) {
    std::fprintf(stderr, "qorvex-ide: unknown encoding '%s'\n", options.load.encoding.c_str());
    // Started from a desktop's menu, nobody reads standard error.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("qorvex-ide"),
                    QStringLiteral("Die Codepage \u201e%1\u201c ist unbekannt (--encoding).")
                        .arg(parser.value(encoding)),
                    QMessageBox::Ok);
    std::unique_ptr<qorvex::ide::Screenshot> picture;
    if (parser.isSet(screenshot)) {
      picture = std::make_unique<qorvex::ide::Screenshot>(box, parser.value(screenshot));
    }
    box.exec();
    return 2;
  }
  IdeSession session(std::move(options), qorvex::ide::ReadProjectLimits);
  HostWindow& window = session.Window();
  // Watches for message boxes from the start: connecting Qorvex may show one.
  std::unique_ptr<qorvex::ide::Screenshot> picture;
  if (parser.isSet(screenshot)) {
    picture = std::make_unique<qorvex::ide::Screenshot>(window, parser.value(screenshot));
  }
  std::vector<std::string> inputs;
  for (const QString& path : parser.positionalArguments()) inputs.push_back(path.toStdString());
  session.Start(inputs);
  if (picture && picture->BoxShown()) {
    session.Quit();
    return 1;
  }

  if (parser.isSet(code)) {
    qorvex::VBComponent* component = FindComponent(*window.Environment(), parser.value(code));
    if (component == nullptr) {
      std::fprintf(stderr, "qorvex-ide: no component named '%s'\n",
                   parser.value(code).toLocal8Bit().constData());
      return 2;
    }
    // Once the event loop runs, when the window has its size.
    QTimer::singleShot(0, &window, [&window, component] { window.ShowCode(*component); });
  }
  if (parser.isSet(analyse)) {
    // A click on the window's own button, as a user's.
    QTimer::singleShot(0, &window, [&session] {
      qorvex::QorvexDoc* doc = session.Document();
      if (doc == nullptr) return;
      if (auto* button =
              qobject_cast<QPushButton*>(session.DocumentView()->ViewOf(doc->C_Analyse))) {
        button->click();
      }
    });
  }
  if (parser.isSet(view)) {
    QDockWidget* dock = ViewDock(session.Views(), parser.value(view));
    if (dock == nullptr) {
      std::fprintf(stderr, "qorvex-ide: no view named '%s'\n",
                   parser.value(view).toLocal8Bit().constData());
      return 2;
    }
    // After the run that --analyse starts, as the menu entry would.
    QTimer::singleShot(0, &window, [dock] { dock->toggleViewAction()->trigger(); });
  }
  QStringList cell_modules;
  if (parser.isSet(cell)) {
    cell_modules = parser.value(cell).split(u',');
    if (cell_modules.size() != 2) {
      std::fprintf(stderr, "qorvex-ide: --cell takes FROM,TO\n");
      return 2;
    }
  }
  if (parser.isSet(cell) || parser.isSet(screenshot)) {
    // Late enough for the window to have been laid out and painted, and
    // once the run --analyse started has ended (it lets events run, so that
    // a timer may fire during it).
    QTimer::singleShot(250, &window, [&] {
      AfterRun(session, [&] {
        if (!cell_modules.isEmpty()) {
          session.Views().Refresh();
          if (!session.Views().Coupling().SelectCell(cell_modules[0], cell_modules[1])) {
            std::fprintf(stderr, "qorvex-ide: no cell %s\n",
                         parser.value(cell).toLocal8Bit().constData());
          }
        }
        if (!picture) return;
        QTimer::singleShot(250, &window, [&] {
          if (picture->BoxShown()) return;  // its picture is taken
          QApplication::exit(picture->Save() ? 0 : 1);
        });
      });
    });
  }
  const int status = QApplication::exec();
  session.Quit();
  return picture && picture->BoxShown() ? 1 : status;
}
