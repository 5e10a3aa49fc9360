// The findings of a run as checkstyle XML, the format many CI tools and
// code review bots read.
#pragma once

#include <string>
#include <vector>

#include "report/formats/findings_document.h"
#include "report/formats/table_output.h"

namespace qorvex::cli {

// A <file> per component with findings neither suppressed nor known from the
// baseline, an <error> per finding, the files named as the `warnings` format
// names them; a finding of a component several projects share once.
void FormatCheckstyle(const FindingsDocument& document, const FindingsWarn& warn, TextSink& sink);

// `text` as an XML attribute value: & < > " ' as entities, the control
// characters XML allows as numeric references, the others as U+FFFD.
std::string XmlAttribute(std::string_view text);

}  // namespace qorvex::cli
