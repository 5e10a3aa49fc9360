// Prints the result tables as the run left them, in the command's three
// formats. Cells are printed exactly as the tables hold them.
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

std::string FormatTsv(const std::vector<TableToPrint>& tables, bool with_captions);
std::string FormatText(const std::vector<TableToPrint>& tables);
std::string FormatJson(const std::u16string& project, const std::u16string& module,
                       const std::vector<TableToPrint>& tables);

}  // namespace qorvex::cli
