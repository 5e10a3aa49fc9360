// Prints the result tables as the run left them, in the command's formats.
// Cells are printed exactly as the tables hold them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/controls/list_view.h"

namespace qorvex::cli {

struct TableToPrint {
  std::u16string caption;  // the tab's caption
  const ListView* table;
  // For procedure rows: the file and file line of each row's header, in row
  // order (also when there are no rows); none for the other tables.
  struct Location {
    std::string file;
    int64_t line = 0;
  };
  std::optional<std::vector<Location>> locations;
};

// What one run of `analyse` prints: the chosen tables, with the project and
// the module measured as their lists name them.
struct Printout {
  std::u16string project;
  std::u16string module;
  std::vector<TableToPrint> tables;
  bool all_tables = true;  // no --table: tsv introduces each table by its caption
};

std::string FormatTsv(const Printout& printout);
std::string FormatText(const Printout& printout);
std::string FormatJson(const Printout& printout);

}  // namespace qorvex::cli
