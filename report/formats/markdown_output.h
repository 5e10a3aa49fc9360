// The findings as Markdown, for a pull request's comment or a CI job's
// summary ($GITHUB_STEP_SUMMARY): a line of totals, the findings as a table
// and the largest values of each limit.
#pragma once

#include <string>
#include <vector>

#include "report/formats/findings_document.h"

namespace qorvex::cli {

// The findings in their printed order, with a baseline the new and worse
// ones first, each with what the baseline says; then per limit the rows of
// the largest values (as many as --top says, 10 without), values above the
// limit in bold. With several projects each row names its project.
void FormatMarkdown(const FindingsDocument& document, const FindingsWarn& warn, TextSink& sink);

// `text` as the text of a Markdown table cell: the characters Markdown
// would read as markup escaped, control characters as U+FFFD.
std::string MarkdownCell(const std::string& text);

}  // namespace qorvex::cli
