// `qorvex analyse`: loads the projects, drives the tool window's document as
// a user would (project and module picked in the two lists, a click on
// "Analyse") and prints the three result tables as the run left them.
#include <any>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/qorvex/analyse_options.h"
#include "apps/qorvex/cli_common.h"
#include "apps/qorvex/cli_runtime.h"
#include "apps/qorvex/commands.h"
#include "apps/qorvex/interrupt.h"
#include "apps/qorvex/output_choices.h"
#include "apps/qorvex/output_target.h"
#include "apps/qorvex/table_output.h"
#include "connect/class_registration.h"
#include "connect/connect.h"
#include "platform/headless/headless_host.h"
#include "platform/settings/memory_settings_store.h"
#include "source/utf.h"
#include "ui/procedure_locations.h"
#include "ui/qorvex_doc.h"

namespace qorvex::cli {
namespace {

// Selects the first entry with exactly this name; false when there is none.
bool SelectEntry(ComboBox& list, const std::u16string& name) {
  for (int64_t i = 0; i < list.ListCount(); ++i) {
    if (list.List(i) == name) {
      list.SetListIndex(i);
      return true;
    }
  }
  return false;
}

std::string ListEntries(const ComboBox& list, int64_t from) {
  std::string names;
  for (int64_t i = from; i < list.ListCount(); ++i) {
    if (i > from) names += ", ";
    names += '"';
    names += ToUtf8(list.List(i));
    names += '"';
  }
  return names.empty() ? "none" : names;
}

// File and file line of each procedure row's header, looked up in the
// selected project, which is the one the run measured.
std::vector<TableToPrint::Location> ProcedureFileLines(QorvexDoc& doc) {
  const ListView& table = doc.ListViewResult(kProcedureTable);
  std::shared_ptr<VBProject> project =
      doc.VBInst->VBProjects().Item(doc.ComboProjekt.ListIndex() + 1);
  const ProcedureLocations lookup(*project);
  std::vector<TableToPrint::Location> locations(static_cast<size_t>(table.RowCount()));
  for (int64_t r = 1; r <= table.RowCount(); ++r) {
    const ProcedureLocation at = lookup.Of(table.Row(r));
    if (at.component == nullptr) continue;
    TableToPrint::Location& location = locations[static_cast<size_t>(r - 1)];
    location.file = at.component->File();
    location.line = at.component->CodeModule().FileLineOf(at.line);
  }
  return locations;
}

// What a measurement holds: the environment with its projects, a headless
// host through which the add-in is connected as the environment would
// connect it, the tool window's document that connection creates, and what
// it runs on.
struct Session {
  Session() : host(std::make_shared<headless::HeadlessHost>(classes)) {
    RegisterClasses(classes, runtime);
    runtime.messages = &messages;
  }
  ~Session() {
    if (!connect.DocInstance) return;
    std::vector<std::any> custom;
    connect.IDTExtensibility_OnDisconnection(kRemoveHostShutdown, custom);
    // The tool window holds the document, which holds the environment,
    // which holds the host: closing the windows ends that cycle.
    host->Windows()->CloseAll();
  }
  // Connects the add-in to `vbe`; its document, or null after printing why not.
  QorvexDoc* Connect(const std::shared_ptr<VBE>& vbe, ProgressLine& progress) {
    vbe->SetHost(host);
    std::vector<std::any> custom;
    connect.IDTExtensibility_OnConnection(vbe, kConnectCommandLine, addin, custom);
    if (!connect.DocInstance) {
      std::string why;
      for (const auto& m : messages.messages) why += (why.empty() ? "" : "; ") + ToUtf8(m.text);
      PrintError("the add-in could not be connected: " + why);
      return nullptr;
    }
    pump.emplace(*connect.DocInstance, progress);
    runtime.events = &*pump;
    return connect.DocInstance.get();
  }

  UiRuntime runtime;
  RecordingMessageBox messages;
  ClassRegistry classes;
  std::shared_ptr<headless::HeadlessHost> host;
  settings::MemorySettingsStore settings;  // a command never writes the user's settings
  headless::HeadlessAddIn addin{kConnectProgId};
  qorvex::Connect connect{runtime, settings};
  std::optional<CliEventPump> pump;
};

// Keeps the session reachable until the process ends, never destroyed: the
// objects of a million-line project take longer to destroy one by one than
// the rest of the exit, and the operating system takes the memory back whole.
void LeaveToExit(std::unique_ptr<Session> session) {
  static auto* const kept = new std::vector<std::unique_ptr<Session>>;
  kept->push_back(std::move(session));
}

// Selects, runs and prints; the exit status.
int Measure(Session& session, QorvexDoc& doc, const AnalyseOptions& options) {
  if (options.project && !SelectEntry(doc.ComboProjekt, FromUtf8(*options.project))) {
    PrintError("no project named \"" + *options.project +
               "\"; projects: " + ListEntries(doc.ComboProjekt, 0));
    return kExitUsage;
  }
  if (options.module && !SelectEntry(doc.ComboModul, FromUtf8(*options.module))) {
    PrintError("no module named \"" + *options.module + "\" in project \"" +
               ToUtf8(doc.ComboProjekt.List(doc.ComboProjekt.ListIndex())) +
               "\"; modules: " + ListEntries(doc.ComboModul, 1));
    return kExitUsage;
  }

  doc.C_Analyse.Press();
  session.pump->Finish();

  if (doc.LastFailure()) {
    const auto& failure = *doc.LastFailure();
    std::string where;
    if (!failure.module.empty()) where += " in module " + ToUtf8(failure.module);
    if (!failure.procedure.empty()) where += ", procedure " + ToUtf8(failure.procedure);
    PrintError("analysis failed" + where + ": " + failure.what);
    return kExitFailed;
  }
  // A Ctrl-C that came after the run's last poll (its completion polls no
  // more) still means the user does not want the tables.
  if (doc.CancelRequested != kVbFalse || InterruptRequested()) {
    PrintError("cancelled");
    return kExitCancelled;
  }

  Printout printout{doc.ComboProjekt.List(doc.ComboProjekt.ListIndex()),
                    doc.ComboModul.List(doc.ComboModul.ListIndex()),
                    {},
                    options.table == nullptr};
  for (const TableChoice& choice : kTableChoices) {
    if (options.table != nullptr && options.table != &choice) continue;
    TableToPrint print{
        doc.TabStrip1.TabCaption(choice.table), &doc.ListViewResult(choice.table), {}};
    if (choice.table == kProcedureTable && options.format->with_locations) {
      print.locations = ProcedureFileLines(doc);
    }
    printout.tables.push_back(std::move(print));
  }
  const std::string text = options.format->write(printout);
  if (InterruptRequested()) {
    PrintError("cancelled");
    return kExitCancelled;
  }
  return WriteOutput(options.output, text);
}

}  // namespace

int RunAnalyse(const std::vector<std::string>& args, Teardown teardown) {
  AnalyseOptions options;
  switch (ParseAnalyseOptions(args, options)) {
    case ParseOutcome::kWrongUsage:
      return kExitUsage;
    case ParseOutcome::kHelp:
      return WriteOutput("", AnalyseHelp());
    case ParseOutcome::kRun:
      break;
  }

  InstallInterruptHandler();
  ProgressLine progress(!options.quiet);
  int load_status = kExitOk;
  std::shared_ptr<VBE> vbe = LoadEnvironment(options, progress, load_status);
  if (!vbe) return load_status;

  auto session = std::make_unique<Session>();
  QorvexDoc* const doc = session->Connect(vbe, progress);
  const int status = doc != nullptr ? Measure(*session, *doc, options) : kExitFailed;
  if (teardown == Teardown::kLeftToExit) LeaveToExit(std::move(session));
  return status;
}

}  // namespace qorvex::cli
