// The findings of a run as checkstyle XML, the format many CI tools and
// code review bots read.
#pragma once

#include <string>
#include <vector>

#include "report/formats/table_output.h"

namespace qorvex::cli {

// A <file> per component with findings neither suppressed nor known from the
// baseline, an <error> per finding, the files named as the `warnings` format
// names them.
std::string FormatCheckstyle(const Printout& printout);

// Several projects' documents as one.
std::string JoinCheckstyle(std::vector<std::string> parts);

// `text` as an XML attribute value: & < > " ' as entities, the control
// characters XML allows as numeric references, the others as U+FFFD.
std::string XmlAttribute(std::string_view text);

}  // namespace qorvex::cli
