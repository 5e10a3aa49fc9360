// Where each counted reference comes from. While a run measures, the
// recorder notes every reference that the registry scans count: a call, or a
// read or write of a variable, constant or parameter, with the procedure
// that makes it, the code line it stands on and the module of the name. The
// scans note exactly what they count, so that the notes add up to every
// procedure's FanOut and fan-in, to its data flows and to every coupling
// cell.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "metrics/metric_records.h"
#include "source/name_hash_map.h"
#include "source/text_primitives.h"

namespace qorvex {

enum class ReferenceKind : uint8_t { kCall, kRead, kWrite };

// The kind of name referred to: a procedure, or the name kinds that index
// DataIn and DataOut (global, module-level, parameter).
enum class ReferenceScope : uint8_t { kProcedure = 0, kGlobal = 1, kModule = 2, kParameter = 3 };

// "(Get)", "(Let)" or "(Set)" for a property procedure of that kind, else
// nothing: what its row adds to the name.
const char16_t* ProcedureKindSuffix(int16_t kind);

// A procedure measured while recording.
struct RecordedProcedure {
  int16_t module = 0;            // module index of its component
  std::u16string_view name;      // as the member is named
  int16_t kind = 0;              // 0 plain, 1 Property Let, 2 Property Set, 3 Property Get
  int64_t header_line = 0;       // the code line of its header, as its row's tag holds it
  bool function_result = false;  // a Function: its result is one write of kind parameter
  // What the scans counted for it, as its row shows them: Calls is its
  // FanOut, DataIn and DataOut (indices 1..3 by name kind) the parts of its
  // InfoFlow.
  int32_t calls = 0;
  std::array<int32_t, 4> data_in{};
  std::array<int32_t, 4> data_out{};

  // The name as the procedure's row shows it: "Wert(Get)".
  std::u16string RowName() const { return std::u16string(name) + ProcedureKindSuffix(kind); }
};

struct RecordedReference {
  int32_t procedure = 0;      // index into the recorder's procedures
  int16_t module = 0;         // module index of the procedure making the reference
  int16_t target_module = 0;  // module declaring the name; 0 for a parameter
  int64_t line = 0;           // code line of the module that holds the reference
  TextPos position = 0;       // 1-based position in the procedure's text of the scans
  std::u16string_view name;   // the registered name, lower-cased
  ReferenceKind kind = ReferenceKind::kCall;
  ReferenceScope scope = ReferenceScope::kProcedure;
  // Adds one to the coupling cell (module, target_module).
  bool couples = false;
  // A read or write that adds one to DataIn or DataOut of its scope. A call
  // always adds one to Calls and to the callee's fan-in.
  bool counts_flow = false;
};

class ReferenceRecorder {
 public:
  ReferenceRecorder() = default;
  ReferenceRecorder(const ReferenceRecorder&) = delete;
  ReferenceRecorder& operator=(const ReferenceRecorder&) = delete;

  // A run begins: every note of the last one goes.
  void Clear();
  // The procedure whose references follow.
  void BeginProcedure(int16_t module, std::u16string_view name, int16_t kind, int64_t header_line);
  void SetFunctionResult(bool function_result) {
    procedures_.back().function_result = function_result;
  }
  // A stable copy of `name`, one for every distinct name of the run.
  std::u16string_view Intern(std::u16string_view name);
  // A reference of the procedure begun last to `name`, a copy made by
  // Intern, at `position` of its text, on code line `line`.
  void Note(std::u16string_view name, ReferenceKind kind, ReferenceScope scope,
            int16_t target_module, TextPos position, int64_t line, bool couples, bool counts_flow);
  // The procedure's references are all noted, and `counted` holds what they
  // counted: the references are put in the order of their positions.
  void EndProcedure(const ProcMetrics& counted);

  // Appends the procedures [first_procedure, first_procedure + procedures)
  // of `from` with their references [first_reference, first_reference +
  // references): the notes of a module measured on another thread. Their
  // names stay where `from` keeps them: `from` is to be handed to Keep.
  void Append(const ReferenceRecorder& from, size_t first_procedure, size_t procedures,
              size_t first_reference, size_t references);
  // Keeps `from`, whose names notes appended from it view, until Clear.
  void Keep(std::unique_ptr<ReferenceRecorder> from) { kept_.push_back(std::move(from)); }

  size_t ProcedureCount() const { return procedures_.size(); }
  size_t ReferenceCount() const { return references_.size(); }

  // In the order of measurement; a procedure's references in text order.
  const std::vector<RecordedReference>& References() const { return references_; }
  const std::vector<RecordedProcedure>& Procedures() const { return procedures_; }

 private:
  std::vector<RecordedReference> references_;
  std::vector<RecordedProcedure> procedures_;
  size_t procedure_begin_ = 0;  // the first reference of the procedure begun last
  int16_t module_ = 0;
  std::deque<std::u16string> names_;  // a deque keeps its strings in place
  NameHashMap<std::u16string_view> interned_;
  std::vector<std::unique_ptr<ReferenceRecorder>> kept_;  // the names of appended notes
};

// Inline: a run with the recorder on notes every reference here.
inline void ReferenceRecorder::Note(std::u16string_view name, ReferenceKind kind,
                                    ReferenceScope scope, int16_t target_module, TextPos position,
                                    int64_t line, bool couples, bool counts_flow) {
  RecordedReference& r = references_.emplace_back();
  r.procedure = static_cast<int32_t>(procedures_.size()) - 1;
  r.module = module_;
  r.target_module = target_module;
  r.line = line;
  r.position = position;
  r.name = name;
  r.kind = kind;
  r.scope = scope;
  r.couples = couples;
  r.counts_flow = counts_flow;
}

}  // namespace qorvex
