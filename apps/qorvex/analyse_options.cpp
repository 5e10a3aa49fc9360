// Options of `analyse`: the formats and tables it takes come from their tables.
#include "apps/qorvex/analyse_options.h"

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "apps/qorvex/cli_common.h"
#include "apps/qorvex/coupling_printouts.h"
#include "apps/qorvex/help_text.h"
#include "source/utf.h"
#include "report/gating/limits_file_lookup.h"
#include "source/visible_text.h"
#include "source/utf8_path.h"

namespace qorvex::cli {
namespace {

// Whether two paths name one file: the same, or the same once links and
// dots are resolved (of files that need not exist yet).
bool SameFile(const std::string& a, const std::string& b) {
  // Equal strings need no look at the file system, so two identical paths match even where neither
  // can be resolved.
  if (a == b) return true;
  // Absolute first: a relative name of a file not there yet stays relative.
  const auto resolved = [](const std::string& path) -> std::optional<std::filesystem::path> {
    std::error_code error;
    // The error_code overloads keep a bad path from throwing; a failure in either step gives an
    // empty result instead. In folder /w, "out.txt" and "./out.txt" become /w/out.txt and
    // /w/./out.txt here, and weakly_canonical then makes both /w/out.txt, although the file need
    // not exist.
    std::filesystem::path p = std::filesystem::absolute(Utf8Path(path), error);
    if (!error) p = std::filesystem::weakly_canonical(p, error);
    if (error) return std::nullopt;
    return p;
  };
  const std::optional<std::filesystem::path> x = resolved(a), y = resolved(b);
  // A path that could not be resolved counts as different from the other, so an unresolvable name
  // never causes a clash by itself.
  return x && y && *x == *y;
}

// Two outputs into one file would leave only the one written last.
std::optional<std::string> OutputsClash(const AnalyseOptions& o) {
  // Pairs of option and path, in a fixed order that also decides which option the message names
  // first. Options not given, and "-" for -o and --coupling-graph, are left out: two outputs to
  // "-" are not compared here.
  std::vector<std::pair<const char*, std::string>> files;
  if (!o.output.empty() && o.output != "-") files.emplace_back("-o", o.output);
  if (o.report.save_baseline) files.emplace_back("--save-baseline", *o.report.save_baseline);
  if (o.coupling_graph && *o.coupling_graph != "-") {
    files.emplace_back("--coupling-graph", *o.coupling_graph);
  }
  for (size_t i = 0; i < files.size(); ++i) {
    // Starting at i + 1 compares each pair once and no entry with itself: three files take three
    // comparisons. The first clash found ends the search.
    for (size_t j = i + 1; j < files.size(); ++j) {
      if (!SameFile(files[i].second, files[j].second)) continue;
      return std::string(files[i].first) + " and " + files[j].first + " name one file, " +
             EchoedValue(files[j].second) + ": each output needs a file of its own";
    }
  }
  return std::nullopt;
}

// The entry of `entries` that `value` names; none, after printing the
// problem, for another value.
template <class Entry, size_t N>
const Entry* ChoiceValue(const std::string& value, const Entry (&entries)[N],
                         const std::string& what) {
  // The result points into `entries` itself, so the table has to outlive the options that keep the
  // pointer. The caller must test for null, since the problem is then already printed and needs no
  // second message.
  const Entry* const entry = FindChoice(entries, value);
  if (entry == nullptr) {
    PrintError("unknown " + what + " '" + EchoedValue(value) + "' (" + ChoiceNames(entries, ", ", " or ") + ")");
  }
  return entry;
}

// Lets a check in ParseAnalyseOptions print its problem and leave in one return statement.
ParseOutcome WrongUsage(const std::string& problem) {
  PrintUsageError(problem);
  return ParseOutcome::kWrongUsage;
}

// The limits of the files and then of the --limit values given, none when
// neither is given; false after printing what is wrong with them.
bool ReadLimits(const std::vector<std::string>& files, const std::vector<std::string>& values,
                std::optional<std::vector<ColumnLimit>>& limits,
                std::vector<std::string>& excludes) {
  // `limits` stays empty here, which is different from an empty list: the former leaves each
  // project to its nearest limits file.
  if (files.empty() && values.empty()) return true;
  // Engaged before anything is read, so a limits file without a single limit still counts as
  // given. After a failure `limits` may hold the part read so far, and the caller must not use it.
  limits.emplace();
  std::string problem;
  std::vector<std::string> warnings;
  for (const std::string& file : files) {
    // The exclude lines of the file are added to `excludes`, behind the --exclude patterns that
    // the parser has already put there.
    if (!ReadLimitsFile(kUserFiles, file, *limits, problem, &excludes, &warnings)) {
      PrintError(problem);
      return false;
    }
  }
  for (const std::string& value : values) {
    // Values come after all files, whatever their order on the command line. They take no
    // `excludes`, as only a file can carry such lines.
    if (!AddLimits(value, *limits, problem, &warnings)) {
      PrintUsageError("--limit: " + problem);
      return false;
    }
  }
  // Warnings are held back until everything has been read, so a failure prints its own problem
  // without them. They do not make the result false.
  for (const std::string& warning : warnings) PrintError("warning: " + warning);
  return true;
}

}  // namespace

std::vector<OptionSpec> AnalyseOptionSpecs() {
  // Both the help and the parser read this list. A name added here also needs a branch in the
  // callback of ParseAnalyseOptions, which otherwise accepts the option and drops its value. The
  // choices and the default format are built from their tables, so a new table entry shows up in
  // the help by itself.
  std::vector<OptionSpec> specs = {
      {"project", 0, "NAME|PATH|#N",
       "the project to measure, by name, by .vbp file\nor by place among those loaded (default: "
       "#1)"},
      {"all-projects", 0, "", "measure every project loaded, one after the other"},
      {"module", 0, "NAME",
       "measure this component only\n(default: \"(alle Module)\", all of them)"},
      {"coupling", 0, "MODULE",
       "print, instead of the tables, the modules this\n"
       "component refers to (FanOut) and those that\n"
       "refer to it (FanIn), from a run over all modules"},
      {"coupling-matrix", 0, "",
       "print, instead of the tables, the coupling matrix:\n"
       "each non-empty cell, the references of a module\n"
       "to the names of another"},
      {"dense-matrix", 0, "",
       "with --coupling-matrix: every cell, a row for\n"
       "each module and a column for each"},
      {"references", 0, "",
       "print, instead of the tables, each reference the\n"
       "run counted: where it is, the name, its kind and\n"
       "the module declaring the name"},
      {"coupling-graph", 0, "FILE",
       "write the modules' graph to FILE.dot (DOT), or\n"
       "to FILE.svg drawn by Graphviz's dot; - for DOT\n"
       "on standard output; the tables are not printed"},
      {"format", 0, ChoiceNames(kOutputFormats, "|", "|"),
       "output format (default: " + std::string(kOutputFormats[0].name) + ")"},
      {"table", 0, ChoiceNames(kTableChoices, "|", "|"),
       "print only this table\n(default: all three)"},
      {"limit", 0, "COLUMN=N",
       "a finding for each value of the column above N;\n"
       "repeatable, or several separated by commas;\n"
       "module.LOC for the module table's LOC"},
      {"limit-file", 0, "FILE",
       "the limits of FILE, one COLUMN = N a line\n"
       "(default, when no --limit is given: the nearest\n"
       ".qorvex-limits in the project's folder or above)"},
      {"no-limits", 0, "", "hold the tables to no limits at all"},
      {"exclude", 0, "PATTERN",
       "hold the components that PATTERN names to no\n"
       "limits: a path glob relative to the project's\n"
       "folder, or a module name; repeatable"},
      {"source-root", 0, "DIR",
       "name the files of sarif, gitlab and sonar output\n"
       "relative to DIR, the repository's root (default:\n"
       "the current folder)"},
  };
  // The elements are moved out of the temporary list, which lives until the loop ends.
  for (OptionSpec& spec : ReportOptionSpecs()) specs.push_back(std::move(spec));
  for (OptionSpec& spec : CommonOptionSpecs()) specs.push_back(std::move(spec));
  return specs;
}

namespace {

// The names --limit and --sort take, wrapped: for people, and for the
// shell's completion, which reads them from here.
std::string ColumnNameLines() {
  std::string out = "\ncolumns that --limit and --sort name:\n";
  std::string line = " ";
  for (const std::u16string& name : LimitColumnNames()) {
    const std::string utf8 = ToUtf8(name);
    // The 1 is the blank put before the name. With 70 characters in `line`, a name of 7 makes 78
    // and still fits, while one of 8 makes 79 and starts a new line. The size counts UTF-8 bytes,
    // so a name with non-ASCII letters may wrap a little early but not late.
    if (line.size() + 1 + utf8.size() > 78) {
      out += line + "\n";
      line = " ";
    }
    line += " " + utf8;
  }
  // The loop adds a line to `out` only when the next one begins, so the last line is still pending
  // and is added here.
  return out + line + "\nand for --sort also: Modul proc.Proc module.Modul\n\n";
}

}  // namespace

// The option list comes from the same function the parser uses, so the two cannot disagree. The
// exit codes, however, are plain text here and have to be kept in step with the command by hand.
std::string AnalyseHelp() {
  return CommandHelp(
      "analyse",
      "Measures a project as the tool window's \"Analyse\" does and prints its three\n"
      "result tables (\"Prozeduren\", \"\xc3\x98 Prozeduren\", \"Module\"), or with --coupling\n"
      "the coupling lists that a double-click on the module's row shows; or the\n"
      "coupling matrix, the references the run counted, or the modules' graph.\n" +
          ColumnNameLines(),
      AnalyseOptionSpecs(),
      {
          {0, "the output was written, no value above its limit"},
          {1,
           "the run failed (the message says where), or the output could not be "
           "written"},
          {2,
           "wrong usage, nothing could be loaded, or no such project or module; with\n"
           "--strict also an input or a component file that could not be loaded"},
          {3,
           "the output was written, and a value is above its limit without a comment\n"
           "that exempts it (with --baseline: one new or worse than there)"},
          {130, "cancelled by Ctrl-C"},
      });
}

// Fills `o` while reading, then checks the options against each other, and opens limits and
// baseline files last. On any outcome but kRun, `o` may be partly filled.
ParseOutcome ParseAnalyseOptions(const std::vector<std::string>& args, AnalyseOptions& o) {
  const std::vector<OptionSpec> specs = AnalyseOptionSpecs();
  std::vector<std::string> limit_files, limit_values;
  const ParseOutcome outcome =
      ParseCommand(args, specs, "analyse", o, [&](const GivenOption& given) {
        // An empty result means the option is no report option and the names below are tried. An
        // engaged one is passed on as it is, also when it is false.
        if (const std::optional<bool> taken = TakeReportOption(given, o.report)) return *taken;
        const std::string& name = given.spec->name;
        if (name == "project") {
          o.project = given.value;
        } else if (name == "all-projects") {
          o.all_projects = true;
        } else if (name == "module") {
          o.module = given.value;
        } else if (name == "coupling") {
          o.coupling = given.value;
        } else if (name == "coupling-matrix") {
          o.coupling_matrix = true;
        } else if (name == "dense-matrix") {
          o.dense_matrix = true;
        } else if (name == "references") {
          o.references = true;
        } else if (name == "coupling-graph") {
          o.coupling_graph = given.value;
        } else if (name == "format") {
          // An unknown name leaves o.format null and makes the callback return false. The checks
          // further down dereference o.format untested, so they must stay behind the test for
          // kRun.
          o.format = ChoiceValue(given.value, kOutputFormats, "format");
          return o.format != nullptr;
        } else if (name == "table") {
          o.table = ChoiceValue(given.value, kTableChoices, "table");
          return o.table != nullptr;
        } else if (name == "limit") {
          // Only collected here: parsing waits until the conflicts between options are ruled out,
          // and files have to be read before values.
          limit_values.push_back(given.value);
        } else if (name == "limit-file") {
          limit_files.push_back(given.value);
        } else if (name == "no-limits") {
          o.no_limits = true;
        } else if (name == "exclude") {
          o.excludes.push_back(given.value);
        } else if (name == "source-root") {
          o.source_root = given.value;
        }
        return true;
      });
  if (outcome != ParseOutcome::kRun) return outcome;
  if (const std::optional<std::string> clash = OutputsClash(o)) return WrongUsage(*clash);
  if (o.all_projects && (o.project || o.module)) {
    return WrongUsage(
        "--all-projects measures every project with all its modules: it takes neither "
        "--project nor --module");
  }
  if (o.coupling && (o.module || o.table || o.all_projects)) {
    // Names one conflicting option, the first in this order: with both --module and --table given,
    // the message speaks of --module.
    const char* const other = o.module ? "--module" : o.table ? "--table" : "--all-projects";
    return WrongUsage(
        "--coupling prints one module's coupling from a run over all modules of one project, "
        "instead of the tables: it takes no " +
        std::string(other));
  }
  // A format without a write_coupling function has no way to print the coupling lists. The default
  // format is tested too when no --format was given.
  if (o.coupling && o.format->write_coupling == nullptr) {
    return WrongUsage(FormatTakesNo("--coupling", *o.format));
  }
  if (o.no_limits && !(limit_files.empty() && limit_values.empty())) {
    // With both kinds given, the message names --limit; --limit-file is named only when there are
    // no --limit values.
    return WrongUsage(std::string("--no-limits holds the tables to no limits: it takes no ") +
                      (limit_values.empty() ? "--limit-file" : "--limit"));
  }
  if (o.source_root && !o.format->from_source_root) {
    return WrongUsage(
        "--source-root is the base of the paths in sarif, gitlab and sonar output: it takes no "
        "--format " + std::string(o.format->name));
  }
  if (o.coupling && !(limit_files.empty() && limit_values.empty())) {
    return WrongUsage("--coupling prints no tables to hold to limits: it takes no --limit");
  }
  if (o.coupling) {
    if (const std::optional<std::string> report = GivenReportOption(o.report)) {
      return WrongUsage("--coupling prints no tables: it takes no " + *report);
    }
  }
  // The limits are passed as a separate flag because they are still in the local lists and
  // o.limits is not filled yet.
  if (const std::optional<std::string> problem =
          CouplingPrintoutProblem(o, !(limit_files.empty() && limit_values.empty()))) {
    return WrongUsage(*problem);
  }
  // When no tables are printed, the && keeps the limits files from being opened at all, and
  // o.limits stays empty.
  if (PrintsTables(o) && !ReadLimits(limit_files, limit_values, o.limits, o.excludes)) {
    return ParseOutcome::kWrongUsage;
  }
  // Moved only now, since the checks above and ReadLimits still read the local list.
  o.limit_files = std::move(limit_files);
  if (!ReadGivenBaseline(o.report)) return ParseOutcome::kWrongUsage;
  return outcome;
}

}  // namespace qorvex::cli
