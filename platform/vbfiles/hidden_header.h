// The lines the IDE does not show: the file's hidden header (VERSION,
// Object=, designer blocks, Attribute lines) and every later Attribute line.
// What remains are the code module's lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vbfiles/lines.h"
#include "source/file_line_map.h"

namespace qorvex::vbfiles {

struct VisibleLines {
  std::vector<PhysicalLine> lines;        // the code module's lines
  FileLineMap file_lines;                 // file line (1-based) of each
  std::optional<std::u16string> vb_name;  // first Attribute VB_Name in the header
  bool mdi_form = false;                  // first designer block begins with "Begin VB.MDIForm"
  // File line (1-based) of the Begin of a designer block that no End closes:
  // it hides the rest of the file.
  std::optional<int64_t> unclosed_block;
};

// `file_lines` are the file's physical lines; the visible ones are kept.
VisibleLines SplitHiddenLines(std::vector<PhysicalLine> file_lines);

}  // namespace qorvex::vbfiles
