// Procedures of a code module: headers and their kinds, end lines, the
// declaration section and the blocks that ProcStartLine/ProcCountLines
// describe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vbfiles/structure_reader.h"
#include "source/object_model.h"

namespace qorvex::vbfiles {

struct ProcedureHeader {
  // Without its type character, within kMaxNameLength; views the statement.
  std::u16string_view name;
  bool name_cut = false;  // the name was longer
  ProcKind kind = kProcPlain;
  MemberScope scope = kScopePublic;
  bool property = false;
};

// `[Public|Private|Friend] [Static] Sub|Function|Property Get|Let|Set NAME`
// followed by '(', a blank or the end; nothing when the statement is no header.
std::optional<ProcedureHeader> ParseProcedureHeader(std::u16string_view statement);

// Whether the statement's first two words are End Sub, End Function or End Property.
bool IsProcedureEnd(std::u16string_view statement);

struct ProcedureLayout {
  struct Entry {
    ProcedureHeader header;
    size_t header_index = 0;  // logical line of the header
    size_t last_index = 0;    // last logical line of the body (header to end line)
    int64_t header_line = 0;
    int64_t end_line = 0;
  };
  std::vector<Entry> entries;  // in header order
  int64_t declaration_lines = 0;
  std::vector<Procedure> procedures;  // with their blocks
};

ProcedureLayout FindProcedures(const StructureReading& reading, int64_t count_of_lines);

}  // namespace qorvex::vbfiles
