// Prints the references a run counted, as the recorder noted them, for
// scripts: one record per reference with the module and procedure making
// it, its code line, the name, the kind of reference and of name, the module
// declaring the name, what it counts, and the file and file line.
#pragma once

#include <string>
#include <vector>

#include "metrics/reference_recorder.h"
#include "report/text/printout_heading.h"
#include "report/text/text_sink.h"
#include "source/object_model.h"

namespace qorvex::cli {

struct ReferencesPrintout : PrintoutHeading {
  RecordedReferences references;
  const std::vector<RecordedProcedure>* procedures = nullptr;
  // Module i at i - 1.
  std::vector<const VBComponent*> components;
};

// text, tsv and csv: a title record ("module", "procedure", "line", "name",
// "kind", "scope", "target_module", "counts", "file", "file_line"), then one
// record per reference.
void FormatReferencesText(const ReferencesPrintout& printout, TextSink& out);
void FormatReferencesTsv(const ReferencesPrintout& printout, TextSink& out);
void FormatReferencesCsv(const ReferencesPrintout& printout, TextSink& out);
// The heading's members and "references", an array of objects with the
// records' fields (numbers as numbers, "counts" an array, "target_module"
// null for a parameter).
void FormatReferencesJson(const ReferencesPrintout& printout, TextSink& out);

}  // namespace qorvex::cli
