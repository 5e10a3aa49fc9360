# Writes OUT, a C++ file that holds SCRIPT and STYLE as string views, so the
# report page needs no file beside the program.
file(READ "${SCRIPT}" script)
file(READ "${STYLE}" style)
foreach(text script style)
  string(FIND "${${text}}" ")qorvex_asset\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${text} holds the raw string's end marker")
  endif()
endforeach()
file(WRITE "${OUT}.tmp" "// Generated from report/formats/html/ at build time; do not edit.
#include \"report/formats/html_assets.h\"

namespace qorvex::cli {

const std::string_view kHtmlReportScript = R\"qorvex_asset(${script})qorvex_asset\";
const std::string_view kHtmlReportStyle = R\"qorvex_asset(${style})qorvex_asset\";

}  // namespace qorvex::cli
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
