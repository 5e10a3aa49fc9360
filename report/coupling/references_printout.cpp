// The renderings of the recorded references.
#include "report/coupling/references_printout.h"

#include <optional>

#include "report/text/aligned_writer.h"
#include "report/text/csv_writer.h"
#include "report/text/json_text.h"
#include "report/text/tsv_writer.h"
#include "source/utf.h"

namespace qorvex::cli {
namespace {

// Renders recorded references as aligned text, tsv, csv or json. ForEachReference walks them,
// resolves module numbers and the procedure index into components, a name and a file line, and
// hands these to a callback. The text, tsv and csv formats share WriteReferenceRecords and differ
// only in the writer it fills, while json builds its objects in a callback of its own. These
// titles must stay in the order in which WriteReferenceRecords writes its cells.
constexpr std::string_view kTitles[] = {"module", "procedure",     "line",   "name", "kind",
                                        "scope",  "target_module", "counts", "file", "file_line"};

std::string_view KindName(ReferenceKind kind) {
  switch (kind) {
    case ReferenceKind::kCall:
      return "call";
    case ReferenceKind::kRead:
      return "read";
    case ReferenceKind::kWrite:
      return "write";
  }
  // Reached only by a value that is none of the enumerators. With no default label, compilers can
  // warn when a new enumerator has no case.
  return "";
}

std::string_view ScopeName(ReferenceScope scope) {
  switch (scope) {
    case ReferenceScope::kProcedure:
      return "procedure";
    case ReferenceScope::kGlobal:
      return "global";
    case ReferenceScope::kModule:
      return "module";
    case ReferenceScope::kParameter:
      return "parameter";
  }
  return "";
}

// What the reference adds to: "fanout" (a call: the caller's FanOut and the
// callee's FanIn), "infoflow" (a read or write in DataIn or DataOut),
// "coupling" (a cell of the matrix).
std::vector<std::string_view> Counts(const RecordedReference& r) {
  // One reference can add to several measures: a call that also couples gives "fanout" and
  // "coupling", in this fixed order.
  std::vector<std::string_view> counts;
  if (r.kind == ReferenceKind::kCall) counts.push_back("fanout");
  if (r.counts_flow) counts.push_back("infoflow");
  if (r.couples) counts.push_back("coupling");
  return counts;
}

// One reference's fields, resolved.
struct Fields {
  const VBComponent* component;
  const VBComponent* target;  // none for a parameter
  // A view of the name buffer in ForEachReference, valid only during the callback because the next
  // procedure overwrites it.
  std::u16string_view procedure;
  int64_t file_line;
};

template <class F>
void ForEachReference(const ReferencesPrintout& printout, F f) {
  auto component = [&](int64_t module) -> const VBComponent* {
    // Module numbers start at 1. With three components, 3 gives components[2], while 0 and 4 give
    // null, which the callbacks must handle.
    if (module < 1 || module > static_cast<int64_t>(printout.components.size())) return nullptr;
    return printout.components[static_cast<size_t>(module - 1)];
  };
  int32_t procedure = -1;
  std::u16string procedure_name;
  for (const RecordedReference& r : printout.references) {
    // The name is built again only when the index changes, so consecutive references of one
    // procedure share one RowName() call. Starting at -1 makes index 0 load its name on the first
    // reference. `procedures` must be set whenever there are references.
    if (r.procedure != procedure) {
      procedure = r.procedure;
      procedure_name = (*printout.procedures)[static_cast<size_t>(procedure)].RowName();
    }
    const VBComponent* const at = component(r.module);
    // Without a component there is no code module to ask, so the file line is 0.
    f(r, Fields{at, component(r.target_module), procedure_name,
                at != nullptr ? at->CodeModule().FileLineOf(r.line) : 0});
  }
}

// The writer decides the layout. The text format calls this twice, so both passes must produce the
// same cells in the same order for the measured widths to fit.
template <class Writer>
void WriteReferenceRecords(const ReferencesPrintout& printout, Writer& out) {
  for (const std::string_view title : kTitles) out.Cell(title);
  out.EndLine();
  const std::u16string none;
  ForEachReference(printout, [&](const RecordedReference& r, const Fields& f) {
    out.Cell(std::u16string_view(f.component != nullptr ? f.component->Name() : none));
    out.Cell(std::u16string_view(f.procedure));
    out.Cell(r.line);
    out.Cell(r.name);
    out.Cell(KindName(r.kind));
    out.Cell(ScopeName(r.scope));
    out.Cell(std::u16string_view(f.target != nullptr ? f.target->Name() : none));
    std::string counts;
    for (const std::string_view c : Counts(r)) {
      // The names share one cell, parted by blanks, as in "fanout coupling"; a reference that
      // counts nowhere leaves the cell empty.
      if (!counts.empty()) counts += ' ';
      counts += c;
    }
    out.Cell(std::string_view(counts));
    out.Cell(std::string_view(f.component != nullptr ? f.component->File() : std::string()));
    out.Cell(f.file_line);
    out.EndLine();
  });
}

}  // namespace

// Two walks over the references, the first measuring the columns: their
// cells are not kept, only the text written.
void FormatReferencesText(const ReferencesPrintout& printout, TextSink& sink) {
  ColumnMeasure measured;
  WriteReferenceRecords(printout, measured);
  PaddedWriter out(measured, sink);
  WriteReferenceRecords(printout, out);
}

void FormatReferencesTsv(const ReferencesPrintout& printout, TextSink& sink) {
  TsvWriter out(sink);
  WriteReferenceRecords(printout, out);
}

void FormatReferencesCsv(const ReferencesPrintout& printout, TextSink& sink) {
  CsvWriter out(sink);
  WriteReferenceRecords(printout, out);
}

void FormatReferencesJson(const ReferencesPrintout& printout, TextSink& sink) {
  // A reference to the sink's own text, so everything appended below lands there directly.
  std::string& out = sink.Text();
  out += JsonHeading(printout) + "  \"references\": [";
  bool first = true;
  // Each module's file as the json strings hold it, made once.
  std::vector<std::optional<std::u16string>> files(printout.components.size());
  // Converts a file name on first use and returns a view of the cached string, which stays valid
  // because `files` is never resized. There is no range check here, so call it only for a module
  // that resolved to a component.
  const auto file_of = [&](int16_t module) -> std::u16string_view {
    std::optional<std::u16string>& file = files[static_cast<size_t>(module - 1)];
    if (!file) file = FromUtf8(printout.components[static_cast<size_t>(module - 1)]->File());
    return *file;
  };
  ForEachReference(printout, [&](const RecordedReference& r, const Fields& f) {
    out += first ? "\n    {" : ",\n    {";
    first = false;
    out += "\"module\": ";
    AppendJsonString(out, f.component != nullptr ? std::u16string_view(f.component->Name()) : u"");
    out += ", \"procedure\": ";
    AppendJsonString(out, f.procedure);
    out += ", \"line\": ";
    AppendNumber(out, r.line);
    out += ", \"name\": ";
    AppendJsonString(out, r.name);
    out += ", \"kind\": \"";
    out += KindName(r.kind);
    out += "\", \"scope\": \"";
    out += ScopeName(r.scope);
    out += "\", \"target_module\": ";
    // A missing target is null here, where the tabular formats write an empty cell.
    if (f.target != nullptr) {
      AppendJsonString(out, f.target->Name());
    } else {
      out += "null";
    }
    out += ", \"counts\": [";
    const auto counts = Counts(r);
    for (size_t k = 0; k < counts.size(); ++k) {
      out += k == 0 ? "\"" : ", \"";
      out += counts[k];
      out += "\"";
    }
    out += "], \"file\": ";
    AppendJsonString(out, f.component != nullptr ? file_of(r.module) : std::u16string_view());
    out += ", \"file_line\": ";
    AppendNumber(out, f.file_line);
    out += "}";
    sink.Written();
  });
  // If `first` is still true no object was written, and the array closes on its own line as [].
  out += first ? "]" : "\n  ]";
  out += "\n}\n";
}

}  // namespace qorvex::cli
