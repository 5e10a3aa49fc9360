// The columns a limit may name, and reading "COLUMN=N".
#include "apps/qorvex/column_limits.h"

#include <charconv>
#include <fstream>

#include "apps/qorvex/closest_names.h"
#include "source/lower_case.h"
#include "source/utf.h"

namespace qorvex::cli {
namespace {

// A column that can be limited. `name` is what the user writes, while `table`, `title` and
// `private_count` say which column is meant: "Statements" and "Stmts" share one title, and "Proc"
// and "Proc+" differ only in `private_count`.
struct LimitColumn {
  std::string_view name;  // as a limit names it, without "proc." or "module."
  ResultTable table;
  std::u16string_view title;
  bool private_count;
};

// Procedure columns first: an unqualified name in both tables means the
// procedure's. "Statements" is the averages table's title of Stmts.
constexpr LimitColumn kLimitColumns[] = {
    {"Par", kProcedureTable, u"Par", false},
    {"McCabe", kProcedureTable, u"McCabe", false},
    {"Indent", kProcedureTable, u"Indent", false},
    {"LOC", kProcedureTable, u"LOC", false},
    {"Stmts", kProcedureTable, u"Stmts", false},
    {"Statements", kProcedureTable, u"Stmts", false},
    {"Comment", kProcedureTable, u"Comment", false},
    {"Empty", kProcedureTable, u"Empty", false},
    {"LineLen", kProcedureTable, u"LineLen", false},
    {"FanIn", kProcedureTable, u"FanIn", false},
    {"FanOut", kProcedureTable, u"FanOut", false},
    {"InfoFlow", kProcedureTable, u"InfoFlow", false},
    {"LOC", kModuleTable, u"LOC", false},
    {"Stmts", kModuleTable, u"Stmts", false},
    {"Glob.Var", kModuleTable, u"Glob.Var", false},
    {"Glob.Var+", kModuleTable, u"Glob.Var", true},
    {"Const", kModuleTable, u"Const", false},
    {"Const+", kModuleTable, u"Const", true},
    {"Proc", kModuleTable, u"Proc", false},
    {"Proc+", kModuleTable, u"Proc", true},
    {"FanIn", kModuleTable, u"FanIn", false},
    {"FanOut", kModuleTable, u"FanOut", false},
};

constexpr std::string_view kProcPrefix = "proc.";
constexpr std::string_view kModulePrefix = "module.";

// Compares by letters regardless of case; both sides are turned into UTF-16 because
// EqualsIgnoringCase works on that.
bool SameLetters(std::string_view a, std::string_view b) {
  return EqualsIgnoringCase(FromUtf8(std::string(a)), FromUtf8(std::string(b)));
}

// The text must be longer than the prefix: "proc." alone does not count, so it is looked up whole
// and reported as an unknown column.
bool StartsWithLetters(std::string_view text, std::string_view prefix) {
  return text.size() > prefix.size() && SameLetters(text.substr(0, prefix.size()), prefix);
}

// Whether a procedure column has the title of this module column.
bool ProcedureTableHasIt(const LimitColumn& column) {
  for (const LimitColumn& other : kLimitColumns) {
    if (other.table == kProcedureTable && other.title == column.title) return true;
  }
  return false;
}

// Gives the one name a column is known by, however it was written: "Statements" and "proc.stmts"
// both become "Stmts", and "module.loc" becomes "module.LOC" because procedures have a LOC too.
// AddLimit relies on this to notice a column that is limited twice.
std::string FindingName(const LimitColumn& column) {
  if (column.table == kModuleTable && ProcedureTableHasIt(column)) {
    return std::string(kModulePrefix) + std::string(column.name);
  }
  return ToUtf8(std::u16string(column.title)) + (column.private_count ? "+" : "");
}

// Returns a view into the caller's text, so it lives no longer than that text. A carriage return
// is dropped at the end only, which lets files with CRLF line ends be read like others.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

std::string UnknownColumn(std::string_view name) {
  std::vector<std::u16string> names;
  for (const LimitColumn& column : kLimitColumns) {
    // Module columns are offered with their prefix, since a bare name such as "LOC" would lead to
    // the procedure's column.
    const std::string_view prefix =
        column.table == kProcedureTable ? std::string_view() : kModulePrefix;
    names.push_back(FromUtf8(std::string(prefix) + std::string(column.name)));
  }
  std::string problem = "no column '" + std::string(name) + "' to limit";
  const std::vector<size_t> closest = ClosestNames(names, FromUtf8(std::string(name)), 1);
  for (size_t k = 0; k < closest.size(); ++k) {
    // The first name opens the bracket, the last follows " or " and those between follow a comma:
    // " (did you mean A, B or C?)".
    problem += k == 0 ? " (did you mean " : k + 1 == closest.size() ? " or " : ", ";
    problem += ToUtf8(names[closest[k]]);
  }
  return closest.empty() ? problem : problem + "?)";
}

// The column `name` stands for; none when it names none.
const LimitColumn* FindColumn(std::string_view name) {
  // Both tables are searched unless a prefix rules one out.
  bool procedure = true, module = true;
  if (StartsWithLetters(name, kProcPrefix)) {
    name.remove_prefix(kProcPrefix.size());
    module = false;
  } else if (StartsWithLetters(name, kModulePrefix)) {
    name.remove_prefix(kModulePrefix.size());
    procedure = false;
  }
  // The first match wins, so the order of the table decides: "LOC" finds the procedure's row,
  // "module.LOC" passes over it, and "Const" needs no prefix because only modules have it.
  // "proc.Const" finds nothing. The pointer stays valid, as it points into the constant table.
  for (const LimitColumn& column : kLimitColumns) {
    const bool wanted = column.table == kProcedureTable ? procedure : module;
    if (wanted && SameLetters(column.name, name)) return &column;
  }
  return nullptr;
}

bool AddLimit(std::string_view text, std::vector<ColumnLimit>& limits, std::string& problem) {
  // Split at the first '='. A second one becomes part of the number and is refused there.
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    problem = "a limit is COLUMN=N, not '" + std::string(text) + "'";
    return false;
  }
  const std::string_view name = Trimmed(text.substr(0, equals));
  const std::string_view number = Trimmed(text.substr(equals + 1));
  const LimitColumn* const column = FindColumn(name);
  if (column == nullptr) {
    problem = UnknownColumn(name);
    return false;
  }
  int64_t max = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), max);
  // from_chars stops at the first character that does not fit, so `end` must have reached the end
  // of the text: "60x" and "5=6" are refused. A number too large for int64_t sets `error`, and a
  // negative one is read but refused by the last test. Zero is a valid limit.
  if (number.empty() || error != std::errc() || end != number.data() + number.size() || max < 0) {
    problem = "the limit of " + std::string(name) + " is a whole number, not '" +
              std::string(number) + "'";
    return false;
  }
  ColumnLimit limit{FindingName(*column), column->table, std::u16string(column->title),
                    column->private_count, max};
  // A later limit on the same column replaces the earlier one in its place: "LOC=100,proc.loc=60"
  // leaves one limit, 60.
  for (ColumnLimit& given : limits) {
    if (given.name == limit.name) {
      given = std::move(limit);
      return true;
    }
  }
  limits.push_back(std::move(limit));
  return true;
}

}  // namespace

// Stops at the first piece that is wrong; limits read before it stay in `limits`. An empty piece,
// as after the comma in "LOC=60,", has no '=' and is refused too.
bool AddLimits(std::string_view text, std::vector<ColumnLimit>& limits, std::string& problem) {
  for (;;) {
    const size_t comma = text.find(',');
    // Without a comma `comma` is npos, and substr then takes all the remaining text.
    if (!AddLimit(Trimmed(text.substr(0, comma)), limits, problem)) return false;
    if (comma == std::string_view::npos) return true;
    text.remove_prefix(comma + 1);
  }
}

bool AddLimitFile(const std::string& path, std::vector<ColumnLimit>& limits, std::string& problem) {
  std::ifstream in(path);
  if (!in) {
    problem = "cannot read the limits file " + path;
    return false;
  }
  std::string line;
  // Blank lines and comments are counted as well, so that the number in a problem is the line's
  // number in the file.
  for (int number = 1; std::getline(in, line); ++number) {
    std::string_view text = line;
    // A '#' starts a comment anywhere in the line; without one, find gives npos and the whole line
    // is kept.
    text = Trimmed(text.substr(0, text.find('#')));
    if (text.empty()) continue;
    // One limit to a line: this calls AddLimit and not AddLimits, so "LOC=60,Par=5" fails as a
    // number.
    if (!AddLimit(text, limits, problem)) {
      problem = path + ":" + std::to_string(number) + ": " + problem;
      return false;
    }
  }
  return true;
}

}  // namespace qorvex::cli
