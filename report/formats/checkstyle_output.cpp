// Writing the checkstyle document.
#include "report/formats/checkstyle_output.h"

#include <algorithm>

#include "report/formats/findings_output.h"
#include "source/visible_text.h"

namespace qorvex::cli {
namespace {

constexpr std::string_view kDocumentHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<checkstyle version=\"4.3\">\n";
constexpr std::string_view kDocumentTail = "</checkstyle>\n";

std::string Error(const SharedFinding& shared) {
  const Finding& finding = *shared.finding;
  return "    <error line=\"" + std::to_string(finding.line) +
         "\" column=\"1\" severity=\"warning\" message=\"" + XmlAttribute(SharedMessage(shared)) +
         "\" source=\"" + XmlAttribute("qorvex." + finding.rule) + "\"/>\n";
}

}  // namespace

std::string XmlAttribute(std::string_view given) {
  // Valid UTF-8 without the controls XML forbids; tab and line ends become
  // references below.
  std::string visible;
  AppendVisibleUtf8(visible, given, "\t\n\r");
  const std::string_view text = visible;
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // U+FFFE and U+FFFF are no XML characters either.
    if (text.substr(i, 2) == "\xEF\xBF" && i + 2 < text.size() &&
        (text[i + 2] == '\xBE' || text[i + 2] == '\xBF')) {
      out += "\xEF\xBF\xBD";
      i += 2;
      continue;
    }
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      // Kept as references: a literal one would be read as a blank.
      case '\t':
        out += "&#9;";
        break;
      case '\n':
        out += "&#10;";
        break;
      case '\r':
        out += "&#13;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

void FormatCheckstyle(const FindingsDocument& document, const FindingsWarn&, TextSink& sink) {
  const std::vector<SharedFinding> findings = DistinctFindings(document, Fails);
  // Files in the order their first finding comes in.
  std::vector<std::string> files;
  for (const SharedFinding& shared : findings) {
    if (std::find(files.begin(), files.end(), shared.finding->file) == files.end()) {
      files.push_back(shared.finding->file);
    }
  }
  sink << kDocumentHead;
  for (const std::string& file : files) {
    sink << "  <file name=\"" + XmlAttribute(file) + "\">\n";
    for (const SharedFinding& shared : findings) {
      if (shared.finding->file == file) sink << Error(shared);
    }
    sink << "  </file>\n";
  }
  sink << kDocumentTail;
}

}  // namespace qorvex::cli
