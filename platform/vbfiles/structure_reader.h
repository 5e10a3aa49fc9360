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

namespace qorvex::vbfiles {

struct TextSpan {
  size_t begin = 0;
  size_t end = 0;
};

// A compiled logical line holding at least one statement.
struct LogicalLine {
  int64_t first_line = 0;  // code line numbers, 1-based
  int64_t last_line = 0;
  size_t first_statement = 0;  // index into StructureReading::statements
  size_t statement_count = 0;
};

struct StructureReading {
  std::u16string text;              // the statements' text, back to back
  std::vector<TextSpan> statements;  // trimmed, none empty
  std::vector<LogicalLine> lines;    // in order
  // Per code line: holds code once its comment is removed (directive lines
  // do; comment lines and lines of branches not compiled do not).
  std::vector<bool> has_code;

  std::u16string_view Statement(size_t k) const {
    return std::u16string_view(text).substr(statements[k].begin,
                                            statements[k].end - statements[k].begin);
  }
};

StructureReading ReadStructure(const std::vector<std::u16string_view>& lines,
                               ConditionalCompilation& conditional);

// Where the comment of a physical line begins (its size when it has none):
// an apostrophe outside literals, or Rem where it begins a statement (at the
// start when `line_begins_logical`, or behind a colon).
size_t CommentStart(std::u16string_view line, bool line_begins_logical);

}  // namespace qorvex::vbfiles
