// Writing the checkstyle document.
#include "apps/qorvex/checkstyle_output.h"

#include <algorithm>

#include "apps/qorvex/findings_output.h"

namespace qorvex::cli {
namespace {

// Head and tail are shared by FormatCheckstyle, which puts them around its findings, and
// JoinCheckstyle, which passes them on to join such documents. Both have to use the very same
// text.
constexpr std::string_view kDocumentHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<checkstyle version=\"4.3\">\n";
constexpr std::string_view kDocumentTail = "</checkstyle>\n";

// The column is fixed at 1; message and source go through XmlAttribute, as they may contain quotes
// or markup characters.
std::string Error(const Finding& finding) {
  return "    <error line=\"" + std::to_string(finding.line) +
         "\" column=\"1\" severity=\"warning\" message=\"" + XmlAttribute(WarningMessage(finding)) +
         "\" source=\"" + XmlAttribute("qorvex." + finding.rule) + "\"/>\n";
}

}  // namespace

// Works on UTF-8 bytes: those of a multi-byte character pass through unchanged, apart from the two
// characters replaced below.
std::string XmlAttribute(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // U+FFFE and U+FFFF are no XML characters either.
    if (text.substr(i, 2) == "\xEF\xBF" && i + 2 < text.size() &&
        (text[i + 2] == '\xBE' || text[i + 2] == '\xBF')) {
      out += "\xEF\xBF\xBD";
      // Together with the loop's ++i this skips all three bytes: EF BF BE comes out as EF BF BD,
      // which is U+FFFD.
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
        // XML 1.0 has no other control characters, not even as references.
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\xEF\xBF\xBD";
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::string FormatCheckstyle(const Printout& printout) {
  std::string out(kDocumentHead);
  // Null findings, or none that fail, give a valid document with head and tail only.
  if (printout.findings != nullptr) {
    // Files in the order their first finding comes in.
    std::vector<std::string> files;
    for (const Finding& finding : *printout.findings) {
      if (!Fails(finding)) continue;
      if (std::find(files.begin(), files.end(), finding.file) == files.end()) {
        files.push_back(finding.file);
      }
    }
    for (const std::string& file : files) {
      out += "  <file name=\"" + XmlAttribute(file) + "\">\n";
      // One pass per file gathers its findings under one element: failing findings in a, b, a give
      // a with two errors, then b.
      for (const Finding& finding : *printout.findings) {
        if (Fails(finding) && finding.file == file) out += Error(finding);
      }
      out += "  </file>\n";
    }
  }
  return out += kDocumentTail;
}

std::string JoinCheckstyle(std::vector<std::string> parts) {
  return JoinInside(std::move(parts), kDocumentHead, kDocumentTail, "");
}

}  // namespace qorvex::cli
