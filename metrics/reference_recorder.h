// Where each counted reference comes from. While a run measures, the
// recorder notes every reference that the registry scans count: a call, or a
// read or write of a variable, constant or parameter, with the procedure
// that makes it, the code line it stands on and the module of the name. The
// scans note exactly what they count, so that the notes add up to every
// procedure's FanOut and fan-in, to its data flows and to every coupling
// cell.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <iterator>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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

// A reference as it is read back: made from the recorder's compact note.
struct RecordedReference {
  int32_t procedure = 0;      // index into the recorder's procedures
  int16_t module = 0;         // module index of the procedure making the reference
  int16_t target_module = 0;  // module declaring the name; 0 for a parameter
  int64_t line = 0;           // code line of the module that holds the reference
  std::u16string_view name;   // the registered name, lower-cased
  ReferenceKind kind = ReferenceKind::kCall;
  ReferenceScope scope = ReferenceScope::kProcedure;
  // Adds one to the coupling cell (module, target_module).
  bool couples = false;
  // A read or write that adds one to DataIn or DataOut of its scope. A call
  // always adds one to Calls and to the callee's fan-in.
  bool counts_flow = false;
};

class ReferenceRecorder;

// The notes of a run in the order of measurement, a procedure's references
// in text order; each is made into a RecordedReference when it is read.
class RecordedReferences {
 public:
  class Iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = RecordedReference;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = RecordedReference;

    Iterator() = default;
    Iterator(const ReferenceRecorder* recorder, size_t at) : recorder_(recorder), at_(at) {}
    RecordedReference operator*() const;
    RecordedReference operator[](difference_type n) const { return *(*this + n); }
    Iterator& operator++() { return ++at_, *this; }
    Iterator operator++(int) { return Iterator(recorder_, at_++); }
    Iterator& operator--() { return --at_, *this; }
    Iterator& operator+=(difference_type n) { return at_ += static_cast<size_t>(n), *this; }
    Iterator operator+(difference_type n) const { return Iterator(recorder_, at_ + static_cast<size_t>(n)); }
    Iterator operator-(difference_type n) const { return Iterator(recorder_, at_ - static_cast<size_t>(n)); }
    difference_type operator-(const Iterator& other) const {
      return static_cast<difference_type>(at_) - static_cast<difference_type>(other.at_);
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }
    auto operator<=>(const Iterator& other) const { return at_ <=> other.at_; }

   private:
    const ReferenceRecorder* recorder_ = nullptr;
    size_t at_ = 0;
  };

  RecordedReferences() = default;
  explicit RecordedReferences(const ReferenceRecorder* recorder) : recorder_(recorder) {}
  size_t size() const;
  bool empty() const { return size() == 0; }
  RecordedReference operator[](size_t k) const { return *Iterator(recorder_, k); }
  Iterator begin() const { return Iterator(recorder_, 0); }
  Iterator end() const { return Iterator(recorder_, size()); }
  // The references of procedure `procedure`: [first, last).
  std::pair<size_t, size_t> OfProcedure(int32_t procedure) const;

 private:
  const ReferenceRecorder* recorder_ = nullptr;  // none: no notes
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

  struct Stored;
  // The procedures and references noted since the last TakeNotes, without
  // their names, which stay in the recorder.
  struct Notes {
    std::vector<Stored> references;
    std::vector<RecordedProcedure> procedures;
    std::unordered_map<size_t, int64_t> wide_lines;
  };
  // Takes the notes out: a module measured on another thread hands its own
  // over, so that each is freed as soon as it is appended.
  Notes TakeNotes();
  // Appends `notes`, taken from `from`, and frees them: the notes of a
  // module measured on another thread. Their names stay where `from` keeps
  // them: `from` is to be handed to Keep.
  void Append(const ReferenceRecorder& from, Notes notes);
  // Room for `references` more, so that appending them never copies those
  // appended before.
  void Reserve(size_t references) { references_.reserve(references_.size() + references); }
  // `from`, whose notes are all appended, is done with: its names are kept
  // until Clear, the rest goes.
  void Keep(std::unique_ptr<ReferenceRecorder> from);

  size_t ProcedureCount() const { return procedures_.size(); }
  size_t ReferenceCount() const { return references_.size(); }

  RecordedReferences References() const { return RecordedReferences(this); }
  const std::vector<RecordedProcedure>& Procedures() const { return procedures_; }

 private:
  friend class RecordedReferences;

 public:
  // A reference as it is kept, 16 bytes: the procedure's module is the
  // module, the name an index into names_, the line counted from the
  // procedure's header line (kWideLine: in wide_lines_).
  struct Stored {
    uint32_t procedure;
    uint32_t name;
    uint32_t line;
    int16_t target_module;
    uint8_t flags;  // kind, scope, couples, counts_flow
  };

 private:
  static constexpr uint32_t kWideLine = UINT32_MAX;
  static constexpr uint32_t kNoName = UINT32_MAX;  // in appended_names_: not interned yet
  // A reference of the procedure being measured, until it is done.
  struct Pending {
    TextPos position;
    int64_t line;
    uint32_t name;
    int16_t target_module;
    uint8_t flags;
  };

  static uint8_t Flags(ReferenceKind kind, ReferenceScope scope, bool couples, bool counts_flow) {
    return static_cast<uint8_t>(static_cast<unsigned>(kind) | static_cast<unsigned>(scope) << 2 |
                                (couples ? 16u : 0u) | (counts_flow ? 32u : 0u));
  }
  uint32_t NameId(std::u16string_view interned);
  uint32_t InternId(std::u16string_view name);
  void Store(uint32_t procedure, uint32_t name, int64_t line, int16_t target_module, uint8_t flags);
  RecordedReference Read(size_t k) const;

  std::vector<Stored> references_;
  std::vector<RecordedProcedure> procedures_;
  std::vector<Pending> pending_;  // of the procedure begun last
  std::deque<std::u16string> names_;  // a deque keeps its strings in place
  std::vector<std::u16string_view> name_views_;  // by id
  NameHashMap<uint32_t> interned_;  // id by name
  // The name interned last, which the notes that follow name: the scans
  // intern a name, then note its references.
  const char16_t* last_text_ = nullptr;
  size_t last_size_ = 0;
  uint32_t last_id_ = 0;
  std::unordered_map<size_t, int64_t> wide_lines_;  // lines too far from their header
  // Per recorder appended from, its name ids as ids of this one.
  std::unordered_map<const ReferenceRecorder*, std::vector<uint32_t>> appended_names_;
  // The names of recorders appended from; a deque of them, since growing
  // it moves none.
  std::deque<std::deque<std::u16string>> kept_names_;
};

// Inline: a run with the recorder on notes every reference here.
inline void ReferenceRecorder::Note(std::u16string_view name, ReferenceKind kind,
                                    ReferenceScope scope, int16_t target_module, TextPos position,
                                    int64_t line, bool couples, bool counts_flow) {
  const uint32_t id =
      name.data() == last_text_ && name.size() == last_size_ ? last_id_ : NameId(name);
  pending_.push_back({position, line, id, target_module, Flags(kind, scope, couples, counts_flow)});
}

inline RecordedReference RecordedReferences::Iterator::operator*() const {
  return recorder_->Read(at_);
}

inline size_t RecordedReferences::size() const {
  return recorder_ != nullptr ? recorder_->references_.size() : 0;
}

}  // namespace qorvex
