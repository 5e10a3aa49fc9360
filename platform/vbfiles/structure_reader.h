// The environment's reading of code lines into logical lines and statements,
// as far as procedures and members need it: comments (apostrophe, Rem, and
// comments continued with " _"), line continuation, colons, and the
// branches that conditional compilation leaves out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vbfiles/conditional_compilation.h"
#include "platform/vbfiles/lines.h"

namespace qorvex::vbfiles {

// A compiled logical line holding at least one statement.
struct LogicalLine {
  int64_t first_line = 0;  // code line numbers, 1-based
  int64_t last_line = 0;
  size_t first_statement = 0;  // index into StructureReading::statements
  size_t statement_count = 0;
};

struct StructureReading {
  // Trimmed, none empty. A statement views the module's text, or `joined`
  // when its logical line goes over several physical lines; the reading is
  // valid as long as the text is.
  std::vector<std::u16string_view> statements;
  // The code of logical lines over several physical lines, joined. Reserved
  // once for the whole module, so it never moves and views of it hold.
  std::vector<char16_t> joined;
  std::vector<LogicalLine> lines;  // in order
  // Per code line, 1 when it holds code once its comment is removed
  // (directive lines do; comment lines and lines of branches not compiled do
  // not). Bytes rather than bits: one store per line.
  std::vector<uint8_t> has_code;

  std::u16string_view Statement(size_t k) const { return statements[k]; }
};

StructureReading ReadStructure(const std::vector<PhysicalLine>& lines,
                               ConditionalCompilation& conditional);

// Where the comment of a physical line begins (its size when it has none):
// an apostrophe outside literals, or Rem where it begins a statement (at the
// start when `line_begins_logical`, or behind a colon). `*colon` tells
// whether a colon outside literals comes before it. No apostrophe, quote or
// colon may stand before `first_mark`.
size_t CommentStart(std::u16string_view line, bool line_begins_logical, bool* colon = nullptr,
                    size_t first_mark = 0);

}  // namespace qorvex::vbfiles
