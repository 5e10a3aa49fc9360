// The columns a limit may name, and reading "COLUMN=N".
#include "report/gating/column_limits.h"

#include <algorithm>
#include <charconv>

#include "report/text/closest_names.h"
#include "source/lower_case.h"
#include "source/utf.h"
#include "source/visible_text.h"

namespace qorvex::cli {
namespace {

// Turns limits written as COLUMN=N, from an option's text or a limits file, into ColumnLimit
// entries. AddLimits splits its text at commas and AddLimitText at line ends; both pass each piece
// to AddLimit, which finds the column in kLimitColumns, reads the number and adds or replaces the
// limit. A column has the name a user types and the name findings carry, and FindingName leads
// from the first to the second. Everything that compares limits afterwards uses the finding's
// name, so two spellings of one column meet in one entry.
struct LimitColumn {
  std::string_view name;  // as a limit names it, without "proc." or "module."
  ResultTable table;
  std::u16string_view title;
  bool private_count;
  std::string_view summary;  // what the column is, in a few words
  std::string_view meaning;  // what it counts
};

// Stmts under both its titles.
constexpr std::string_view kStatementsSummary = "Statements of a procedure";
constexpr std::string_view kStatementsMeaning =
    "The procedure's statements, split at colons; the header and closing lines are none.";

// Procedure columns first: an unqualified name in both tables means the
// procedure's. "Statements" is the averages table's title of Stmts.
constexpr LimitColumn kLimitColumns[] = {
    {"Par", kProcedureTable, u"Par", false, "Parameters of a procedure",
     "The parameters in the procedure's header."},
    {"McCabe", kProcedureTable, u"McCabe", false, "Cyclomatic complexity of a procedure",
     "1 plus the decisions: statements beginning with If, ElseIf, While, Do, For and Case other "
     "than Case Else."},
    {"Indent", kProcedureTable, u"Indent", false, "Nesting depth of a procedure",
     "The deepest nesting of If, Do/While, For and Select Case blocks in the procedure."},
    {"LOC", kProcedureTable, u"LOC", false, "Lines of code of a procedure",
     "The procedure's lines that hold code once the comment is removed, header and End line "
     "included."},
    {"Stmts", kProcedureTable, u"Stmts", false, kStatementsSummary, kStatementsMeaning},
    {"Statements", kProcedureTable, u"Stmts", false, kStatementsSummary, kStatementsMeaning},
    {"Comment", kProcedureTable, u"Comment", false, "Comment share of a procedure",
     "The share of the procedure's lines on which a comment begins, in whole percent."},
    {"Empty", kProcedureTable, u"Empty", false, "Blank line share of a procedure",
     "The share of the procedure's blank lines, in whole percent."},
    {"LineLen", kProcedureTable, u"LineLen", false, "Longest line of a procedure",
     "The length of the procedure's longest line, comments and indentation included."},
    {"FanIn", kProcedureTable, u"FanIn", false, "Fan-in of a procedure",
     "How often the other procedures measured refer to this one by name."},
    {"FanOut", kProcedureTable, u"FanOut", false, "Fan-out of a procedure",
     "References from this procedure to the project's procedures."},
    {"InfoFlow", kProcedureTable, u"InfoFlow", false, "Information flow of a procedure",
     "The distinct variables, constants and parameters the procedure reads times those it "
     "writes."},
    {"LOC", kModuleTable, u"LOC", false, "Lines of code of a module",
     "Code lines of the declaration section plus the procedures' lines of code."},
    {"Stmts", kModuleTable, u"Stmts", false, "Statements of a module",
     "The statements of the module's procedures; declarations add none."},
    {"Glob.Var", kModuleTable, u"Glob.Var", false, "Public module-level variables",
     "The module-level variables that are public."},
    {"Glob.Var+", kModuleTable, u"Glob.Var", true, "Private module-level variables",
     "The module-level variables that are private."},
    {"Const", kModuleTable, u"Const", false, "Public module-level constants",
     "The module-level constants that are public."},
    {"Const+", kModuleTable, u"Const", true, "Private module-level constants",
     "The module-level constants that are private."},
    {"Proc", kModuleTable, u"Proc", false, "Public procedures of a module",
     "The module's public and friend procedures, each property procedure on its own."},
    {"Proc+", kModuleTable, u"Proc", true, "Private procedures of a module",
     "The module's private procedures, each property procedure on its own."},
    {"FanIn", kModuleTable, u"FanIn", false, "Fan-in of a module",
     "The number of other modules whose code uses this module's procedures, global variables "
     "or constants."},
    {"FanOut", kModuleTable, u"FanOut", false, "Fan-out of a module",
     "The number of other modules whose names this module's code uses."},
};

// Three bytes long, which is the number AddLimitText removes when a text begins with it.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

constexpr std::string_view kProcPrefix = "proc.";
constexpr std::string_view kModulePrefix = "module.";

// Both sides are converted to UTF-16 first, because the comparison that ignores case works on
// that.
bool SameLetters(std::string_view a, std::string_view b) {
  return EqualsIgnoringCase(FromUtf8(std::string(a)), FromUtf8(std::string(b)));
}

bool StartsWithLetters(std::string_view text, std::string_view prefix) {
  // The text must be longer than the prefix, so "proc." alone is not taken as a prefix with an
  // empty name after it; it is looked up whole and matches no column.
  return text.size() > prefix.size() && SameLetters(text.substr(0, prefix.size()), prefix);
}

// Whether a procedure column has the title of this module column.
bool ProcedureTableHasIt(const LimitColumn& column) {
  for (const LimitColumn& other : kLimitColumns) {
    // Titles are compared, not names, because the title is what the finding's name is made from.
    if (other.table == kProcedureTable && other.title == column.title) return true;
  }
  return false;
}

// The module's LOC becomes "module.LOC" because procedures have a LOC too, the private count of
// Glob.Var becomes "Glob.Var+", and "Statements" becomes "Stmts" through its title. The result has
// to differ between any two columns that are to be limited separately, since AddLimit replaces by
// it.
std::string FindingName(const LimitColumn& column) {
  if (column.table == kModuleTable && ProcedureTableHasIt(column)) {
    return std::string(kModulePrefix) + std::string(column.name);
  }
  return ToUtf8(std::u16string(column.title)) + (column.private_count ? "+" : "");
}

// The carriage return is dropped only at the end, where lines ending in "\r\n" leave it. The
// result is a view into the given text and lives no longer than that text.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

// The column `name` stands for; none when it names none.
const LimitColumn* FindColumn(std::string_view name) {
  // Without a prefix both tables are open, and the order of kLimitColumns decides: "loc" is the
  // procedure's LOC, "module.loc" the module's. A prefix closes the other table, so "proc.Const"
  // finds nothing. Plain "Proc" has no dot and is looked up as a column.
  bool procedure = true, module = true;
  if (StartsWithLetters(name, kProcPrefix)) {
    name.remove_prefix(kProcPrefix.size());
    module = false;
  } else if (StartsWithLetters(name, kModulePrefix)) {
    name.remove_prefix(kModulePrefix.size());
    procedure = false;
  }
  for (const LimitColumn& column : kLimitColumns) {
    const bool wanted = column.table == kProcedureTable ? procedure : module;
    if (wanted && SameLetters(column.name, name)) return &column;
  }
  return nullptr;
}

ColumnLimit LimitOn(const LimitColumn& column, int64_t max) {
  // The values go in by position, so their order here has to follow ColumnLimit.
  return {FindingName(column),        column.table, std::u16string(column.title),
          column.private_count,       max,          std::string(column.summary),
          std::string(column.meaning)};
}

// Adds one limit; `replaced` tells whether it took the place of an earlier
// one of the same column (under whichever of its names).
bool AddLimit(std::string_view text, std::vector<ColumnLimit>& limits, std::string& problem,
              const ColumnLimit** replaced = nullptr) {
  // The first equals sign divides the text; a second one stays in the number and makes it invalid.
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    problem = "a limit is COLUMN=N, not '" + EchoedValue(text) + "'";
    return false;
  }
  const std::string_view name = Trimmed(text.substr(0, equals));
  const std::string_view number = Trimmed(text.substr(equals + 1));
  const LimitColumn* const column = FindColumn(name);
  if (column == nullptr) {
    problem = UnknownLimitColumn(name);
    return false;
  }
  int64_t max = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), max);
  // The whole text must be digits: "10x" stops before its end, "+10" does not parse, and a number
  // too large for 64 bits sets the error. A limit of 0 is accepted. Nothing has been added to
  // limits when this fails.
  if (number.empty() || error != std::errc() || end != number.data() + number.size() || max < 0) {
    problem = "the limit of " + std::string(name) + " is a whole number, not '" +
              EchoedValue(number) + "'";
    return false;
  }
  ColumnLimit limit = LimitOn(*column, max);
  for (ColumnLimit& given : limits) {
    // "Stmts=50" followed by "Statements=40" leaves one limit of 40, in the place of the first.
    // The pointer given back points into the vector, so it must be used before another limit is
    // added.
    if (given.name == limit.name) {
      given = std::move(limit);
      if (replaced != nullptr) *replaced = &given;
      return true;
    }
  }
  limits.push_back(std::move(limit));
  return true;
}

}  // namespace

std::vector<std::u16string> LimitColumnNames() {
  std::vector<std::u16string> names;
  for (const LimitColumn& column : kLimitColumns) {
    // Module columns get their prefix even where the plain name would do, and FindColumn accepts
    // each name in this form.
    const std::string_view prefix =
        column.table == kProcedureTable ? std::string_view() : kModulePrefix;
    names.push_back(FromUtf8(std::string(prefix) + std::string(column.name)));
  }
  return names;
}

std::optional<ColumnLimit> FindLimitColumn(std::string_view name) {
  const LimitColumn* const column = FindColumn(name);
  if (column == nullptr) return std::nullopt;
  // The limit of 0 only fills the field; the caller asked for the column, not for a maximum.
  return LimitOn(*column, 0);
}

bool AddLimits(std::string_view text, std::vector<ColumnLimit>& limits, std::string& problem,
               std::vector<std::string>* warnings) {
  // Each round takes the text up to the next comma, or all of it when there is none. An empty
  // piece, as after a trailing comma, has no equals sign and fails. Limits added before a failing
  // piece stay in the vector.
  for (;;) {
    const size_t comma = text.find(',');
    const ColumnLimit* replaced = nullptr;
    if (!AddLimit(Trimmed(text.substr(0, comma)), limits, problem, &replaced)) return false;
    if (replaced != nullptr && warnings != nullptr) {
      warnings->push_back("--limit: a second limit of " + replaced->name + ": the last one holds");
    }
    if (comma == std::string_view::npos) return true;
    text.remove_prefix(comma + 1);
  }
}

bool AddLimitText(const std::string& path, std::string_view text, std::vector<ColumnLimit>& limits,
                  std::string& problem, std::vector<std::string>* excludes,
                  std::vector<std::string>* warnings) {
  // Editors on Windows begin the file with a byte order mark.
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(3);
  // Only limits from this text are recorded here, so one that was already in the vector is
  // replaced without a warning.
  std::vector<std::pair<std::string, int>> lines;  // the line of each column's limit
  int number = 1;
  for (size_t begin = 0; begin < text.size(); ++number) {
    // A last line without a line end runs to the end of the text; begin then passes the size and
    // the loop stops.
    const size_t end = std::min(text.find('\n', begin), text.size());
    std::string_view line = text.substr(begin, end - begin);
    begin = end + 1;
    // The comment is cut off before trimming, so that blanks in front of the "#" go too. A pattern
    // therefore cannot contain "#".
    line = Trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const size_t equals = line.find('=');
    // Tested before the columns, as "exclude" is none of them. Without an equals sign the line
    // falls through to AddLimit, which reports it as no limit.
    if (equals != std::string_view::npos && SameLetters(Trimmed(line.substr(0, equals)), "exclude")) {
      const std::string_view pattern = Trimmed(line.substr(equals + 1));
      if (pattern.empty()) {
        problem = path + ":" + std::to_string(number) + ": an exclude is exclude = PATTERN";
        return false;
      }
      // The pattern is copied, as it is only a view into the text. A caller that passes no list
      // still has the line checked, but the pattern is dropped.
      if (excludes != nullptr) excludes->emplace_back(pattern);
      continue;
    }
    const ColumnLimit* replaced = nullptr;
    if (!AddLimit(line, limits, problem, &replaced)) {
      // AddLimit knows nothing of files, so the path and line are put in front of its message
      // here.
      problem = path + ":" + std::to_string(number) + ": " + problem;
      return false;
    }
    // A second limit of a column in the file, also under another of its
    // names (Stmts, Statements): the later holds, and the file says so.
    const std::string& name = replaced != nullptr ? replaced->name : limits.back().name;
    auto first = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.first == name; });
    if (first == lines.end()) {
      // Only the first line of a column is kept, so a third limit also names the first one's line.
      lines.emplace_back(name, number);
    } else if (warnings != nullptr) {
      warnings->push_back(path + ":" + std::to_string(number) + ": a second limit of " + name +
                          " (the first on line " + std::to_string(first->second) +
                          "): this one holds");
    }
  }
  return true;
}

std::string UnknownLimitColumn(std::string_view name) {
  const std::vector<std::u16string> names = LimitColumnNames();
  std::string problem = "no column '" + EchoedValue(name) + "' to limit";
  const std::vector<size_t> closest = ClosestNames(names, FromUtf8(std::string(name)), 1);
  for (size_t k = 0; k < closest.size(); ++k) {
    // One name gives "(did you mean A?)", three give "(did you mean A, B or C?)". The bracket
    // opened at the first name is closed in the return below, and with no close name neither is
    // written.
    problem += k == 0 ? " (did you mean " : k + 1 == closest.size() ? " or " : ", ";
    problem += ToUtf8(names[closest[k]]);
  }
  return closest.empty() ? problem : problem + "?)";
}

}  // namespace qorvex::cli
