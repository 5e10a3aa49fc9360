// The report page's script and style, embedded from report/formats/html/ at
// build time.
#pragma once

#include <string_view>

namespace qorvex::cli {

extern const std::string_view kHtmlReportScript;
extern const std::string_view kHtmlReportStyle;

}  // namespace qorvex::cli
