// Options of `analyse`: the formats and tables it takes come from their tables.
#include "apps/qorvex/analyse_options.h"

#include "apps/qorvex/cli_common.h"
#include "apps/qorvex/help_text.h"

namespace qorvex::cli {
namespace {

// The entry of `entries` that `value` names; none, after printing the
// problem, for another value.
template <class Entry, size_t N>
const Entry* ChoiceValue(const std::string& value, const Entry (&entries)[N],
                         const std::string& what) {
  const Entry* const entry = FindChoice(entries, value);
  if (entry == nullptr) {
    PrintError("unknown " + what + " '" + value + "' (" + ChoiceNames(entries, ", ", " or ") + ")");
  }
  return entry;
}

ParseOutcome WrongUsage(const std::string& problem) {
  PrintUsageError(problem);
  return ParseOutcome::kWrongUsage;
}

}  // namespace

std::vector<OptionSpec> AnalyseOptionSpecs() {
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
      {"format", 0, ChoiceNames(kOutputFormats, "|", "|"),
       "output format (default: " + std::string(kOutputFormats[0].name) + ")"},
      {"table", 0, ChoiceNames(kTableChoices, "|", "|"),
       "print only this table\n(default: all three)"},
  };
  for (OptionSpec& spec : CommonOptionSpecs()) specs.push_back(std::move(spec));
  return specs;
}

std::string AnalyseHelp() {
  return CommandHelp(
      "analyse",
      "Measures a project as the tool window's \"Analyse\" does and prints its three\n"
      "result tables (\"Prozeduren\", \"\xc3\x98 Prozeduren\", \"Module\"), or with --coupling\n"
      "the coupling lists that a double-click on the module's row shows.\n",
      AnalyseOptionSpecs(),
      {
          {0, "the tables or the coupling lists were written"},
          {1,
           "the run failed (the message says where), or the output could not be "
           "written"},
          {2,
           "wrong usage, nothing could be loaded, or no such project or module; with\n"
           "--strict also an input or a component file that could not be loaded"},
          {130, "cancelled by Ctrl-C"},
      });
}

ParseOutcome ParseAnalyseOptions(const std::vector<std::string>& args, AnalyseOptions& o) {
  const std::vector<OptionSpec> specs = AnalyseOptionSpecs();
  const ParseOutcome outcome =
      ParseCommand(args, specs, "analyse", o, [&o](const GivenOption& given) {
        const std::string& name = given.spec->name;
        if (name == "project") {
          o.project = given.value;
        } else if (name == "all-projects") {
          o.all_projects = true;
        } else if (name == "module") {
          o.module = given.value;
        } else if (name == "coupling") {
          o.coupling = given.value;
        } else if (name == "format") {
          o.format = ChoiceValue(given.value, kOutputFormats, "format");
          return o.format != nullptr;
        } else if (name == "table") {
          o.table = ChoiceValue(given.value, kTableChoices, "table");
          return o.table != nullptr;
        }
        return true;
      });
  if (outcome != ParseOutcome::kRun) return outcome;
  if (o.all_projects && (o.project || o.module)) {
    return WrongUsage(
        "--all-projects measures every project with all its modules: it takes neither "
        "--project nor --module");
  }
  if (o.coupling && (o.module || o.table || o.all_projects)) {
    const char* const other = o.module ? "--module" : o.table ? "--table" : "--all-projects";
    return WrongUsage(
        "--coupling prints one module's coupling from a run over all modules of one project, "
        "instead of the tables: it takes no " +
        std::string(other));
  }
  return outcome;
}

}  // namespace qorvex::cli
