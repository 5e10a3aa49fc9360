// Limits on the result tables' numeric columns (`--limit McCabe=10`): the
// columns a limit may name and the reading of limits from the command line
// and from a limits file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "metrics/result_tables.h"

namespace qorvex::cli {

struct ColumnLimit {
  // The column as findings name it: "McCabe", "Proc+", and "module.LOC" for
  // a module column whose title the procedure table has too.
  std::string name;
  ResultTable table;     // kProcedureTable or kModuleTable
  std::u16string title;  // the column's title in that table
  bool private_count;    // the "(+n)" count rather than the number before it
  int64_t max;           // a value above it is a finding
  std::string summary;   // what the column is, in a few words
  std::string meaning;   // what it counts
};

// Adds the limits of `text`, "COLUMN=N" separated by commas, to `limits`; a
// limit on a column already limited replaces it. False, with the reason in
// `problem`, for a column no table has or a value that is no whole number.
bool AddLimits(std::string_view text, std::vector<ColumnLimit>& limits, std::string& problem,
               std::vector<std::string>* warnings = nullptr);

// Adds the limits of the text of the limits file `path`: one "COLUMN = N" a
// line, blank lines and "#" comments; the patterns of its "exclude =
// PATTERN" lines to `excludes` when given. A second limit of one column
// (under any of its names) replaces the first; `warnings`, when given, gets
// "FILE:LINE: a second limit of ..." for it. False, with "FILE:LINE:
// reason" in `problem`.
bool AddLimitText(const std::string& path, std::string_view text, std::vector<ColumnLimit>& limits,
                  std::string& problem, std::vector<std::string>* excludes = nullptr,
                  std::vector<std::string>* warnings = nullptr);

// The column a limit may name `name` ("McCabe", "module.LOC", "Proc+"), as
// a limit of 0 on it; none when no table has it. For --sort, which takes the
// same names.
std::optional<ColumnLimit> FindLimitColumn(std::string_view name);

// Every name a limit may take, qualified where both tables have it: what a
// message about an unknown column picks its suggestions from.
std::vector<std::u16string> LimitColumnNames();

// "no column 'NAME' to limit (did you mean NEAREST?)".
std::string UnknownLimitColumn(std::string_view name);

// The limits file read when no limit is given.
inline constexpr char kDefaultLimitFile[] = ".qorvex-limits";

}  // namespace qorvex::cli
