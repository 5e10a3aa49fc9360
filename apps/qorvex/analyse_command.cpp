// `qorvex analyse`: loads the projects, drives the tool window's document as
// a user would (project and module picked in the two lists, a click on
// "Analyse") and prints the three result tables as the run left them, or a
// module's coupling as a double-click on its row shows it; with
// --all-projects, one run for each project in turn.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "apps/qorvex/analyse_options.h"
#include "apps/qorvex/analysis_session.h"
#include "apps/qorvex/cli_common.h"
#include "apps/qorvex/commands.h"
#include "apps/qorvex/coupling_printouts.h"
#include "apps/qorvex/list_choice.h"
#include "apps/qorvex/output_target.h"
#include "platform/system/interrupt.h"
#include "platform/system/thread_placement.h"
#include "platform/system/usable_cores.h"
#include "report/formats/output_choices.h"
#include "report/formats/table_output.h"
#include "report/gating/limit_check.h"
#include "report/gating/limits_file_lookup.h"
#include "report/tables/printed_tables.h"
#include "report/tables/run_summary.h"
#include "report/text/version.h"
#include "source/utf.h"
#include "source/visible_text.h"
#include "ui/module_coupling.h"
#include "ui/procedure_locations.h"
#include "ui/qorvex_doc.h"
#include "source/utf8_path.h"

namespace qorvex::cli {
namespace {

VBProject& SelectedProject(QorvexDoc& doc) {
  return *doc.VBInst->VBProjects().Item(doc.ComboProjekt.ListIndex() + 1);
}

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// What the run of one project leaves for the output besides the tables.
struct ProjectReport {
  PrintoutHeading heading;
  ProjectLimits limits;  // what the project is held to
  std::string printed;
  // When the output is this project's alone: its printout, made while it is
  // written, in place of `printed`.
  std::function<void(TextSink&)> print;
  std::vector<Finding> findings;
  RunSummary summary;
  BaselineProject values;  // for --save-baseline
  // When the output is this project's alone: the --save-baseline file,
  // written from the tables while it is made, in place of `values`.
  std::function<void(TextSink&)> save;
  // Per limit, the rows of its largest values, for a format that lists them.
  std::vector<std::vector<Finding>> largest;
};

// File and file line of each row's header in `table`, the procedure table as
// printed, looked up in the selected project, which is the one the run
// measured.
std::vector<TableToPrint::Location> ProcedureFileLines(QorvexDoc& doc, const ListView& table) {
  const ProcedureLocations lookup(SelectedProject(doc));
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

// For each row of `table`, the procedure table as printed, the run's record
// of its procedure; -1 for a row the run recorded none for.
std::vector<int32_t> RecordedProcedureRows(QorvexDoc& doc, const ListView& table) {
  VBComponents& components = SelectedProject(doc).VBComponents();
  std::unordered_map<const VBComponent*, int64_t> module_of;
  for (int64_t k = 1; k <= components.Count(); ++k) module_of.emplace(components.Item(k).get(), k);
  // The first recorded procedure of each module and header line, as the
  // views look one up; by key, since a large project has tens of thousands.
  std::map<std::pair<int64_t, int64_t>, int32_t> recorded_at;
  const std::vector<RecordedProcedure>& procedures = doc.RecordedProcedures();
  for (size_t k = 0; k < procedures.size(); ++k) {
    recorded_at.emplace(std::pair<int64_t, int64_t>(procedures[k].module, procedures[k].header_line),
                        static_cast<int32_t>(k));
  }
  const ProcedureLocations lookup(SelectedProject(doc));
  std::vector<int32_t> recorded(static_cast<size_t>(table.RowCount()), -1);
  for (int64_t r = 1; r <= table.RowCount(); ++r) {
    const ProcedureLocation at = lookup.Of(table.Row(r));
    const auto module = module_of.find(at.component);
    if (module == module_of.end()) continue;
    const auto procedure = recorded_at.find({module->second, at.line});
    if (procedure != recorded_at.end()) recorded[static_cast<size_t>(r - 1)] = procedure->second;
  }
  return recorded;
}

// The entries of the project list to measure, in order; none, with the
// message in `problem`, when --project names no project.
std::vector<int64_t> ProjectsToMeasure(const VBProjects& projects, const AnalyseOptions& options,
                                       std::string& problem) {
  if (options.all_projects) {
    std::vector<int64_t> all;
    for (int64_t i = 0; i < projects.Count(); ++i) all.push_back(i);
    return all;
  }
  if (!options.project) return {0};
  const ListChoice choice = ChooseProject(projects, *options.project);
  problem = choice.problem;
  if (choice.entry < 0) return {};
  return {choice.entry};
}

// Says which project is measured when several were loaded and none was chosen.
void NoteTheProjectMeasured(const VBProjects& projects) {
  const VBProject& first = *projects.Item(1);
  PrintError("measuring \"" + ToUtf8(first.Name()) + "\" (" + first.File() + "), the first of " +
             std::to_string(projects.Count()) +
             " projects loaded; choose another with --project NAME, PATH or #N, or measure all "
             "with --all-projects");
}

// The project and the module as the two lists have them selected.
void FillHeading(QorvexDoc& doc, const AnalyseOptions& options, PrintoutHeading& heading) {
  heading.project = doc.ComboProjekt.List(doc.ComboProjekt.ListIndex());
  heading.project_file = SelectedProject(doc).File();
  heading.module = doc.ComboModul.List(doc.ComboModul.ListIndex());
  heading.encoding = options.encoding;
}

// The tables of the run just ended, as the format writes them.
void PrintRun(QorvexDoc& doc, const AnalyseOptions& options, const PrintedTables& tables,
              const ProjectReport& report, TextSink& sink) {
  Printout printout;
  FillHeading(doc, options, printout);
  if (report.limits.limits) {
    printout.findings = &report.findings;
    printout.limits = &*report.limits.limits;
    printout.limits_files = &report.limits.files;
  }
  printout.summary = &report.summary;
  printout.threads = options.jobs > 0 ? options.jobs : system::UsableCores();
  printout.all_tables = options.table == nullptr;
  printout.tsv_project_line = printout.all_tables || options.all_projects;
  for (const TableChoice& choice : kTableChoices) {
    if (options.table != nullptr && options.table != &choice) continue;
    TableToPrint print{doc.TabStrip1.TabCaption(choice.table), &tables.Table(choice.table), {},
                       choice.table};
    if (choice.table == kProcedureTable && options.format->with_locations) {
      print.locations = ProcedureFileLines(doc, *print.table);
    }
    if (choice.table == kProcedureTable && options.format->with_views) {
      printout.row_procedures = RecordedProcedureRows(doc, *print.table);
    }
    printout.tables.push_back(std::move(print));
  }
  if (!options.format->with_views) return options.format->write(printout, sink);
  const MatrixPrintout matrix = MakeMatrixPrintout(doc, printout);
  const ReferencesPrintout references = MakeReferencesPrintout(doc, printout);
  printout.matrix = &matrix;
  printout.references = &references;
  options.format->write(printout, sink);
}

// The printout `print` makes: kept in `report` to be written as it is made
// when `streamed`, else made now into `report.printed`.
void KeepPrintout(ProjectReport& report, bool streamed, std::function<void(TextSink&)> print) {
  if (streamed) {
    report.print = std::move(print);
  } else {
    report.printed = PrintedText(print);
  }
}

// The coupling of `module`, a component of the measured project, after a run
// over all modules, as the format writes it.
std::string PrintCoupling(QorvexDoc& doc, const AnalyseOptions& options,
                          const std::u16string& module) {
  CouplingPrintout printout;
  FillHeading(doc, options, printout);
  printout.module = module;
  printout.coupling =
      CouplingOfModule(doc.couplingMatrix, SelectedProject(doc).VBComponents(), module).value();
  return options.format->write_coupling(printout);
}

// The entry of the module list that `wanted` names; -1 after printing why
// none does.
int64_t ModuleEntry(QorvexDoc& doc, const std::string& wanted) {
  const ListChoice module =
      ChooseModule(doc.ComboModul, wanted, doc.ComboProjekt.List(doc.ComboProjekt.ListIndex()));
  if (module.entry < 0) PrintError(module.problem);
  return module.entry;
}

// The load warnings about project `file` or its components.
int64_t WarningsAbout(const std::vector<LoadMessage>& messages, const std::string& file) {
  int64_t count = 0;
  for (const LoadMessage& m : messages) {
    if (m.kind == LoadMessage::Kind::kWarning && (m.project.empty() ? m.file : m.project) == file) {
      ++count;
    }
  }
  return count;
}

// How many of each limit's largest values a format lists: --top, or ten.
size_t LargestCount(const AnalyseOptions& options) {
  return static_cast<size_t>(options.report.top.value_or(10));
}

// The findings, the summary and the values of the run just ended.
void ReportRun(QorvexDoc& doc, const AnalyseOptions& options, const PrintedTables& tables,
               bool streamed, ProjectReport& report) {
  VBProject& project = SelectedProject(doc);
  const ListView& procedures = doc.ListViewResult(kProcedureTable);
  const ListView& modules = doc.ListViewResult(kModuleTable);
  const ReportOptions& wanted = options.report;
  if (wanted.save_baseline && streamed) {
    report.save = [name = project.Name(), &procedures, &modules](TextSink& sink) {
      WriteBaselineOfTables(name, procedures, modules, sink);
    };
  } else if (wanted.save_baseline) {
    report.values = BaselineOfTables(project.Name(), procedures, modules);
  }
  if (const auto& limits = report.limits.limits) {
    report.findings = FindingsOfRun(doc, project, *limits, report.limits.excludes);
    if (wanted.baseline_values) {
      MarkFindings(report.findings, *limits, *wanted.baseline_values);
    }
    tables.OrderFindings(report.findings, *limits);
    if (options.format->with_largest) {
      for (const ColumnLimit& limit : *limits) {
        report.largest.push_back(
            LargestOfRun(doc, project, limit, LargestCount(options), report.limits.excludes));
      }
    }
  }
  report.summary =
      SummaryOfRun(procedures, modules, report.findings, wanted.baseline_values != nullptr);
  if (!report.limits.excludes.empty()) {
    report.summary.excluded = ExcludedComponents(project, report.limits.excludes);
  }
}

// The limits project `entry` is held to: those given, none with --no-limits,
// else those of its nearest limits file; false after printing why that
// cannot be read.
bool LimitsOfProject(const AnalyseOptions& options, const VBProject& project,
                     ProjectLimits& limits) {
  if (options.limits) {
    limits = {options.limits, options.limit_files, options.excludes, {}};
    return true;
  }
  if (options.no_limits) return true;
  std::string problem;
  if (!NearestProjectLimits(kUserFiles, project.File(), limits, problem)) {
    PrintError(problem);
    return false;
  }
  for (const std::string& warning : limits.warnings) PrintError("warning: " + warning);
  limits.excludes.insert(limits.excludes.begin(), options.excludes.begin(), options.excludes.end());
  return true;
}

// Selects project `entry` and the module, runs and prints into `report`;
// kExitOk, or the exit status after printing why not.
// `streamed`: the output is this project's alone, written while it is
// made, after the run.
int MeasureProject(AnalysisSession& session, QorvexDoc& doc, const AnalyseOptions& options,
                   const std::vector<LoadMessage>& load_messages, int64_t entry, bool streamed,
                   ProjectReport& report) {
  const Clock::time_point start = Clock::now();
  doc.ComboProjekt.SetListIndex(entry);
  if (options.module) {
    const int64_t module = ModuleEntry(doc, *options.module);
    if (module < 0) return kExitUsage;
    doc.ComboModul.SetListIndex(module);
  }
  // Chosen before the run, which measures all modules: the list's first
  // entry, which stands for them, is no module of its own.
  std::u16string coupled;
  if (options.coupling) {
    const int64_t module = ModuleEntry(doc, *options.coupling);
    if (module < 0) return kExitUsage;
    if (module == 0) {
      PrintError("--coupling takes a module's name; \"" + ToUtf8(doc.ComboModul.List(0)) +
                 "\" stands for all of them");
      return kExitUsage;
    }
    coupled = doc.ComboModul.List(module);
  }

  doc.RecordReferences(options.references || options.format->with_views);
  doc.C_Analyse.Press();
  session.FinishRun();

  if (doc.LastFailure()) {
    PrintError("analysis failed: " + doc.LastFailure()->Describe());
    return kExitFailed;
  }
  // A Ctrl-C that came after the run's last poll (its completion polls no
  // more) still means the user does not want the tables.
  if (doc.CancelRequested != kVbFalse || system::InterruptRequested()) {
    PrintError("cancelled");
    return kExitCancelled;
  }
  PrintoutHeading heading;
  FillHeading(doc, options, heading);
  if (options.coupling_graph) {
    const int status = WriteCouplingGraph(doc, heading, options);
    if (status != kExitOk) return status;
  }
  if (options.coupling) {
    report.printed = PrintCoupling(doc, options, coupled);
    return kExitOk;
  }
  if (options.coupling_matrix) {
    KeepPrintout(report, streamed, [&doc, heading, &options](TextSink& sink) {
      PrintMatrix(doc, heading, options, sink);
    });
    return kExitOk;
  }
  if (options.references) {
    KeepPrintout(report, streamed, [&doc, heading, &options](TextSink& sink) {
      PrintReferences(doc, heading, options, sink);
    });
    return kExitOk;
  }
  if (!PrintsTables(options)) return kExitOk;
  if (!LimitsOfProject(options, SelectedProject(doc), report.limits)) return kExitUsage;
  if (report.limits.limits && options.warnings != WarningLevel::kNone) {
    for (const UnknownIgnore& unknown :
         UnknownIgnores(SelectedProject(doc), report.limits.excludes)) {
      PrintError("warning: " + VisibleUtf8(unknown.file) + ":" + std::to_string(unknown.line) +
                 ": " + unknown.problem);
    }
  }
  const auto tables = std::make_shared<const PrintedTables>(doc, options.report);
  ReportRun(doc, options, *tables, streamed, report);
  report.summary.warnings = WarningsAbout(load_messages, SelectedProject(doc).File());
  if (options.report.timing) report.summary.seconds = SecondsSince(start);
  report.heading = heading;
  // A format of findings alone writes every project's at once, at the end.
  if (options.format->write_findings == nullptr) {
    KeepPrintout(report, streamed, [&doc, &options, tables, &report](TextSink& sink) {
      PrintRun(doc, options, *tables, report, sink);
    });
  }
  return kExitOk;
}

// The folder `given` names, absolute and without a final separator.
std::string AbsoluteFolder(const std::string& given) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path folder = (fs::current_path(error) / Utf8Path(given)).lexically_normal();
  if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
  return GenericUtf8(folder);  // "C:/x" on Windows, which a file: URI takes as it is
}

// The findings of all projects for a format of findings alone.
FindingsDocument DocumentOfFindings(const AnalyseOptions& options,
                                    const std::vector<ProjectReport>& reports,
                                    const RunSummary& total) {
  FindingsDocument document;
  for (const ProjectReport& report : reports) {
    ProjectFindings project;
    project.heading = report.heading;
    if (report.limits.limits) {
      project.findings = &report.findings;
      project.limits = &*report.limits.limits;
      project.limits_files = &report.limits.files;
    }
    project.summary = &report.summary;
    project.worst = report.largest;
    document.projects.push_back(std::move(project));
  }
  document.current_folder = AbsoluteFolder(".");
  document.source_root = AbsoluteFolder(options.source_root.value_or("."));
  document.with_baseline = options.report.baseline_values != nullptr;
  document.total = total;
  document.homepage = kHomepage;
  document.worst_count = LargestCount(options);
  return document;
}

// Writes the values of the projects measured to the --save-baseline file.
int SaveBaseline(const std::string& file, std::vector<ProjectReport>& reports) {
  if (reports.size() == 1 && reports[0].save) return WriteOutput(file, reports[0].save);
  Baseline baseline;
  for (ProjectReport& report : reports) baseline.push_back(std::move(report.values));
  return WriteOutput(file, [&baseline](TextSink& sink) { WriteBaselineJson(baseline, sink); });
}

// Chooses, runs and prints; the exit status.
int Measure(AnalysisSession& session, QorvexDoc& doc, const AnalyseOptions& options,
            const std::vector<LoadMessage>& load_messages, Clock::time_point start) {
  const VBProjects& projects = doc.VBInst->VBProjects();
  std::string problem;
  const std::vector<int64_t> measured = ProjectsToMeasure(projects, options, problem);
  // Warnings are about the projects measured only.
  std::unordered_set<std::string> not_measured;
  for (const auto& project : projects) not_measured.insert(project->File());
  for (const int64_t entry : measured) not_measured.erase(projects.Item(entry + 1)->File());
  const int load_problems = ReportLoadMessages(load_messages, options.warnings, not_measured);
  if (measured.empty()) {
    PrintError(problem);
    return kExitUsage;
  }
  if (!options.project && !options.all_projects && projects.Count() > 1 &&
      options.warnings != WarningLevel::kNone) {
    NoteTheProjectMeasured(projects);
  }

  std::vector<ProjectReport> reports(measured.size());
  std::vector<std::string> printed(measured.size());
  int64_t failing = 0;  // findings that make the exit status 3
  bool any_limits = false;
  RunSummary total;
  // The output of one project is written while it is made; those of
  // several are made one by one and joined.
  const bool streamed = !options.all_projects;
  for (size_t k = 0; k < measured.size(); ++k) {
    const int status = MeasureProject(session, doc, options, load_messages, measured[k], streamed,
                                      reports[k]);
    if (status != kExitOk) return status;
    for (const Finding& finding : reports[k].findings) failing += Fails(finding) ? 1 : 0;
    any_limits = any_limits || reports[k].limits.limits.has_value();
    total.Add(reports[k].summary);
    printed[k] = std::move(reports[k].printed);
  }
  // A report of findings that can hold none says so rather than looking
  // like a clean run.
  if (options.format->write_findings != nullptr && PrintsTables(options) && !any_limits &&
      !options.no_limits) {
    PrintError("warning: no limits: no --limit, no --limit-file and no .qorvex-limits in the "
               "project's folder or above it, so the " + std::string(options.format->name) +
               " output holds no findings");
  }
  const bool findings = options.format->write_findings != nullptr && PrintsTables(options);
  const std::function<void(TextSink&)>& print = reports[0].print;
  std::string text = findings                ? std::string()
                     : options.all_projects ? options.format->join(std::move(printed))
                     : print                ? std::string()
                                            : std::move(printed[0]);
  // People read one summary of the whole command, after all projects; with
  // --table the text is the table alone.
  const bool summary = options.format->write_summary != nullptr && PrintsTables(options) &&
                       options.table == nullptr;
  if (system::InterruptRequested()) {
    PrintError("cancelled");
    return kExitCancelled;
  }
  int status = kExitOk;
  if (PrintsToOutput(options)) {
    status = WriteOutput(options.output, [&](TextSink& sink) {
      if (findings) {
        // Warnings about the findings go to standard error before any of them.
        const auto warn = [](const std::string& warning) { PrintError("warning: " + warning); };
        options.format->write_findings(DocumentOfFindings(options, reports, total), warn, sink);
      } else if (print) {
        print(sink);
      } else {
        sink.Pass(text);
      }
      if (summary) {
        if (options.report.timing) total.seconds = SecondsSince(start);
        sink << options.format->write_summary(total);
      }
    });
  }
  if (status == kExitOk && options.report.save_baseline) {
    status = SaveBaseline(*options.report.save_baseline, reports);
  }
  if (status == kExitOk && options.strict && load_problems > 0) return kExitUsage;
  if (status == kExitOk && failing > 0) {
    // The output does not show what set the status.
    if (!options.format->shows_findings) {
      PrintError(std::to_string(failing) + (failing == 1 ? " value is" : " values are") +
                 " above " + (failing == 1 ? "its limit" : "their limits") +
                 ", which makes the exit status 3; --format text or warnings shows " +
                 (failing == 1 ? "it" : "them"));
    }
    return kExitOverLimit;
  }
  return status;
}

}  // namespace

int RunAnalyse(const std::vector<std::string>& args, Teardown teardown) {
  const Clock::time_point start = Clock::now();
  AnalyseOptions options;
  const ParseOutcome parsed = ParseAnalyseOptions(args, options);
  if (const std::optional<int> end = EndBeforeRunning(parsed, AnalyseHelp)) return *end;
  ProgressLine progress(!options.quiet);
  int load_status = kExitOk;
  const std::optional<LoadedInputs> loaded = LoadEnvironment(options, progress, load_status);
  if (!loaded) return load_status;

  auto session = std::make_unique<AnalysisSession>();
  QorvexDoc* const doc = session->Connect(loaded->vbe, progress);
  if (doc != nullptr) {
    doc->SetJobs(options.jobs > 0 ? options.jobs : system::UsableCores());
    doc->SetThreadPlacement(system::PlaceThread);
  }
  const int status =
      doc != nullptr ? Measure(*session, *doc, options, loaded->messages, start) : kExitFailed;
  if (teardown == Teardown::kLeftToExit) LeaveToExit(std::move(session));
  return status;
}

}  // namespace qorvex::cli
