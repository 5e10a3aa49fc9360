// What a measurement of the workspace leaves for the editor, by file: each
// procedure's row, where its name stands, how its FanOut and InfoFlow come
// about, its calls both ways, and the findings to show as diagnostics.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "apps/qorvex/lsp/text_positions.h"

namespace qorvex::lsp {

struct ProcedureId {
  std::string file;  // absolute path
  size_t index = 0;  // into its file's procedures
};

// Calls between two procedures, with the ranges of the call sites in the
// calling procedure's file.
struct CallLink {
  ProcedureId other;
  std::vector<Range> sites;
};

// One name a procedure calls, reads or writes, as "Warum?" lists it.
struct FlowEntry {
  std::u16string name;    // as the code spells it
  int64_t line = 0;       // file line, 1-based
  std::u16string kind;    // "Aufruf", "liest global", "schreibt Parameter", ...
  std::u16string module;  // the module declaring the name; empty for a parameter
};

struct ProcedureResult {
  std::u16string module;
  std::u16string name;  // as its row names it: "Wert(Get)"
  Range range;          // its name on its header line
  std::vector<std::u16string> cells;  // its row of the procedure table
  std::vector<FlowEntry> calls, reads, writes;
  std::vector<CallLink> outgoing, incoming;
};

struct DiagnosticResult {
  Range range;
  std::string rule;     // the limit's column: "McCabe", "module.LOC"
  std::string message;  // "McCabe 14 exceeds 10 [McCabe] (MonatsName)"
};

struct FileResult {
  std::u16string project;             // the project it was measured in
  std::string project_file;
  std::vector<std::u16string> also_in;  // the other projects that hold it
  std::vector<ProcedureResult> procedures;  // in the order of the table
  std::vector<DiagnosticResult> diagnostics;
  // The procedure table's limits of its project, by column title.
  std::map<std::u16string, int64_t> limits;
};

struct WorkspaceResults {
  std::vector<std::u16string> titles;  // of the procedure table's columns
  std::map<std::string, FileResult> files;  // by absolute path

  const ProcedureResult* Procedure(const ProcedureId& id) const {
    const auto file = files.find(id.file);
    if (file == files.end() || id.index >= file->second.procedures.size()) return nullptr;
    return &file->second.procedures[id.index];
  }
};

}  // namespace qorvex::lsp
