// The result of a run as one self-contained HTML page to pass around: the
// three tables as the tool window has them, sortable by a header click as
// there, the findings, the coupling matrix as a heat map, a histogram and
// the "Warum?" lists. Script and style are inline and named by their hashes
// in the page's Content-Security-Policy; the data is JSON that never runs.
#pragma once

#include <string>
#include <vector>

#include "report/formats/table_output.h"

namespace qorvex::cli {

void FormatHtml(const Printout& printout, TextSink& sink);
std::string FormatHtml(const Printout& printout);

// Several projects' pages as one page, a section for each.
std::string JoinHtml(std::vector<std::string> parts);

// `json` fit for a script element: "<", ">" and "&", which JSON has only
// inside strings, as \u escapes, so that no text of the data can end the
// element or open a comment.
std::string ScriptSafeJson(std::string_view json);
// The same appended to `out`.
void AppendScriptSafeJson(std::string& out, std::string_view json);

}  // namespace qorvex::cli
