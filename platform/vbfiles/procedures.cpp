// Headers, end lines and procedure blocks, found in one pass over the
// logical lines.
#include "platform/vbfiles/procedures.h"

#include "platform/vbfiles/input_limits.h"
#include "platform/vbfiles/reading_text.h"

namespace qorvex::vbfiles {

using namespace std::string_view_literals;  // keyword lengths known when compiled

namespace {

// Cheap tests that pass over most statements before they are read as a header
// or an end line: a header begins like Public, Private, Property, Friend,
// Function, Static or Sub, an end line with "End" and a blank. Bitwise, so
// that only the rare answer "maybe" costs a branch and a call.
bool MayBeProcedureHeader(std::u16string_view statement) {
  if (statement.size() < 2) return false;
  const char16_t a = statement[0];
  const char16_t b = statement[1];
  return ((a == u'P') & ((b == u'u') | (b == u'r'))) | ((a == u'F') & ((b == u'r') | (b == u'u'))) |
         ((a == u'S') & ((b == u't') | (b == u'u')));
}
bool MayBeProcedureEnd(std::u16string_view statement) {
  if (statement.size() < 7) return false;  // "End Sub"
  return (statement[0] == u'E') & (statement[1] == u'n') & (statement[2] == u'd') &
         ((statement[3] == u' ') | (statement[3] == u'\t'));
}

}  // namespace

std::optional<ProcedureHeader> ParseProcedureHeader(std::u16string_view statement) {
  ProcedureHeader header;
  std::u16string_view rest;
  std::u16string_view word = FirstWord(statement, &rest);
  if (word == u"Public"sv || word == u"Private"sv || word == u"Friend"sv) {
    header.scope = word == u"Private"sv  ? kScopePrivate
                   : word == u"Friend"sv ? kScopeFriend
                                         : kScopePublic;
    word = FirstWord(rest, &rest);
  }
  if (word == u"Static"sv) word = FirstWord(rest, &rest);
  if (word == u"Property"sv) {
    word = FirstWord(rest, &rest);
    if (word == u"Get"sv) {
      header.kind = kProcGet;
    } else if (word == u"Let"sv) {
      header.kind = kProcLet;
    } else if (word == u"Set"sv) {
      header.kind = kProcSet;
    } else {
      return std::nullopt;
    }
    header.property = true;
  } else if (word != u"Sub"sv && word != u"Function"sv) {
    return std::nullopt;
  }
  // The keyword word ended at a blank, so `rest` starts at the name.
  const size_t n = IdentifierLength(rest);
  if (n == 0) return std::nullopt;
  size_t after = n;
  if (after < rest.size() && IsTypeCharacter(rest[after])) ++after;
  if (after < rest.size() && rest[after] != u'(' && !IsBlankOrTab(rest[after])) {
    return std::nullopt;
  }
  header.name = rest.substr(0, BoundedNameLength(rest.substr(0, n)));
  header.name_cut = header.name.size() < n;
  return header;
}

bool IsProcedureEnd(std::u16string_view statement) {
  std::u16string_view rest;
  if (FirstWord(statement, &rest) != u"End"sv) return false;
  const std::u16string_view second = FirstWord(rest);
  return second == u"Sub"sv || second == u"Function"sv || second == u"Property"sv;
}

ProcedureLayout FindProcedures(const StructureReading& reading, int64_t count_of_lines) {
  ProcedureLayout layout;
  bool open = false;  // the last header's end line is still searched
  const auto close_before = [&](size_t index, int64_t header_line) {
    // No end before the next header: ends on the line before it.
    ProcedureLayout::Entry& e = layout.entries.back();
    e.end_line = header_line - 1;
    e.last_index = index - 1;
  };
  for (size_t li = 0; li < reading.lines.size(); ++li) {
    const LogicalLine& line = reading.lines[li];
    const std::u16string_view first = reading.Statement(line.first_statement);
    std::optional<ProcedureHeader> header;
    if (MayBeProcedureHeader(first)) header = ParseProcedureHeader(first);
    size_t first_end_search = line.first_statement;
    if (header) {
      if (open) close_before(li, line.first_line);
      ProcedureLayout::Entry e;
      e.header = std::move(*header);
      e.header_index = li;
      e.header_line = line.first_line;
      layout.entries.push_back(std::move(e));
      open = true;
      first_end_search = line.first_statement + 1;
    }
    if (!open) continue;
    for (size_t s = first_end_search; s < line.first_statement + line.statement_count; ++s) {
      const std::u16string_view statement = reading.Statement(s);
      if (MayBeProcedureEnd(statement) && IsProcedureEnd(statement)) {
        layout.entries.back().end_line = line.last_line;
        layout.entries.back().last_index = li;
        open = false;
        break;
      }
    }
  }
  if (open) {
    layout.entries.back().end_line = count_of_lines;
    layout.entries.back().last_index = reading.lines.size() - 1;
  }

  if (layout.entries.empty()) {
    // No procedure: the whole module is declaration section.
    layout.declaration_lines = count_of_lines;
    return layout;
  }
  const int64_t first_header = layout.entries.front().header_line;
  for (int64_t l = first_header - 1; l >= 1; --l) {
    if (reading.has_code[static_cast<size_t>(l - 1)] != 0) {
      layout.declaration_lines = l;
      break;
    }
  }
  // Comment and blank lines above a header belong to its block; the lines
  // behind the last procedure belong to the last one.
  int64_t block_start = layout.declaration_lines + 1;
  for (size_t k = 0; k < layout.entries.size(); ++k) {
    const ProcedureLayout::Entry& e = layout.entries[k];
    const int64_t block_end = k + 1 == layout.entries.size() ? count_of_lines : e.end_line;
    Procedure p;
    p.Name = std::u16string(e.header.name);
    p.Kind = e.header.kind;
    p.StartLine = block_start;
    p.CountLines = block_end - block_start + 1;
    p.BodyLine = e.header_line;
    layout.procedures.push_back(std::move(p));
    block_start = e.end_line + 1;
  }
  return layout;
}

}  // namespace qorvex::vbfiles
