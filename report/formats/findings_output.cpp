// Text, json and compiler-style lines of the findings.
#include "report/formats/findings_output.h"

#include "report/text/json_text.h"
#include "source/utf.h"
#include "source/visible_text.h"

namespace qorvex::cli {
namespace {

// "McCabe 14 exceeds 10".
std::string Exceeds(const Finding& finding) {
  // Used by both the text list and WarningMessage, so a change of wording here reaches every
  // format that prints either.
  return finding.rule + " " + std::to_string(finding.value) + " exceeds " +
         std::to_string(finding.limit);
}

size_t SuppressedCount(const std::vector<Finding>& findings) {
  size_t count = 0;
  for (const Finding& finding : findings) count += finding.suppressed ? 1 : 0;
  return count;
}

size_t MarkCount(const std::vector<Finding>& findings, BaselineMark mark) {
  size_t count = 0;
  for (const Finding& finding : findings) count += finding.mark == mark ? 1 : 0;
  return count;
}

// How the text marks a finding by the baseline: " (new)", " (worse than 12)".
std::string MarkText(const Finding& finding) {
  switch (finding.mark) {
    case BaselineMark::kNew:
      return " (new)";
    case BaselineMark::kWorse:
      return " (worse than " + std::to_string(finding.baseline_value) + ")";
    case BaselineMark::kKnown:
      return " (known)";
    case BaselineMark::kNone:
      // Without a mark the result is empty, so a run without a baseline prints nothing extra.
      break;
  }
  return "";
}

std::string MarkJson(const Finding& finding) {
  switch (finding.mark) {
    case BaselineMark::kNew:
      // The value is null instead of left out, so a marked finding has both members whatever its
      // mark.
      return ", \"baseline\": \"new\", \"baseline_value\": null";
    case BaselineMark::kWorse:
      return ", \"baseline\": \"worse\", \"baseline_value\": " +
             std::to_string(finding.baseline_value);
    case BaselineMark::kKnown:
      return ", \"baseline\": \"known\", \"baseline_value\": " +
             std::to_string(finding.baseline_value);
    case BaselineMark::kNone:
      break;
  }
  return "";
}

bool Marked(const std::vector<Finding>& findings) {
  // The first finding stands for the whole list, which relies on a list being marked either
  // entirely or not at all. An empty list counts as unmarked.
  return !findings.empty() && findings.front().mark != BaselineMark::kNone;
}

}  // namespace

std::string WarningMessage(const Finding& finding) {
  // The names go in as they are; callers escape the result for their own format, as FormatWarnings
  // does with VisibleUtf8.
  std::string message = Exceeds(finding) + " [" + finding.rule + "]";
  if (!finding.procedure.empty())
    message.append(" (").append(ToUtf8(finding.procedure)).append(")");
  return message;
}

void WriteFindingsText(const std::vector<Finding>& findings,
                       const std::vector<std::string>& limits_files, TextSink& sink) {
  std::string& out = sink.Text();
  out += "\nFindings\n";
  for (size_t k = 0; k < limits_files.size(); ++k) {
    // Two files a and b give "Limits of a, b" and one line end after the last; with no files the
    // line is left out altogether.
    out += (k == 0 ? "Limits of " : ", ") + VisibleUtf8(std::string_view(limits_files[k]));
    if (k + 1 == limits_files.size()) out += "\n";
  }
  for (const Finding& finding : findings) {
    std::string where = VisibleUtf8(finding.module);
    // A finding without a procedure concerns the module itself and shows the module name alone.
    if (!finding.procedure.empty()) where.append(".").append(VisibleUtf8(finding.procedure));
    out += VisibleUtf8(std::string_view(finding.file)) + ":" + std::to_string(finding.line) +
           ": " + where + ": " +
           Exceeds(finding) + (finding.suppressed ? " (suppressed)" : "") + MarkText(finding) +
           "\n";
    sink.Written();
  }
  const size_t suppressed = SuppressedCount(findings);
  // The total includes the suppressed findings: three findings, one of them suppressed, give "3
  // findings, 1 suppressed".
  out += std::to_string(findings.size()) + (findings.size() == 1 ? " finding" : " findings") +
         ", " + std::to_string(suppressed) + " suppressed";
  if (Marked(findings)) {
    out += "; " + std::to_string(MarkCount(findings, BaselineMark::kNew)) + " new, " +
           std::to_string(MarkCount(findings, BaselineMark::kWorse)) + " worse, " +
           std::to_string(MarkCount(findings, BaselineMark::kKnown)) + " known";
  }
  out += "\n";
}

void WriteFindingsJson(const std::vector<Finding>& findings,
                       const std::vector<std::string>& limits_files, TextSink& sink) {
  std::string& out = sink.Text();
  // The leading comma requires an object that already has a member. The object is left open, so
  // the caller writes its closing brace.
  out += ",\n  \"limits_files\": [";
  for (size_t k = 0; k < limits_files.size(); ++k) {
    out += (k == 0 ? "" : ", ") + JsonString(FromUtf8(limits_files[k]));
  }
  out += "],\n  \"findings\": [";
  for (size_t k = 0; k < findings.size(); ++k) {
    const Finding& f = findings[k];
    out += k == 0 ? "\n    " : ",\n    ";
    // Rule and file are UTF-8 and are converted first, while module and procedure go to JsonString
    // directly. MarkJson brings its own leading comma and adds nothing for an unmarked finding, so
    // the baseline members are then absent.
    out += "{\"rule\": " + JsonString(FromUtf8(f.rule)) + ", \"module\": " + JsonString(f.module) +
           ", \"procedure\": " + (f.procedure.empty() ? "null" : JsonString(f.procedure)) +
           ", \"value\": " + std::to_string(f.value) + ", \"limit\": " + std::to_string(f.limit) +
           ", \"file\": " + JsonString(FromUtf8(f.file)) + ", \"line\": " + std::to_string(f.line) +
           ", \"suppressed\": " + (f.suppressed ? "true" : "false") + MarkJson(f) + "}";
    sink.Written();
  }
  // An empty list closes as [] on the same line.
  out += findings.empty() ? "]" : "\n  ]";
}

void FormatWarnings(const FindingsDocument& document, const FindingsWarn&, TextSink& sink) {
  // Fails picks the findings, and merging comes before printing, so a shared component's finding
  // takes one line that names its projects.
  for (const SharedFinding& shared : DistinctFindings(document, Fails)) {
    const Finding& finding = *shared.finding;
    // The column is a constant 1, since only the finding's line is written from its position; it
    // completes the FILE:LINE:COLUMN form.
    sink.Text() += VisibleUtf8(std::string_view(finding.file)) + ":" +
                   std::to_string(finding.line) + ":1: warning: " +
                   VisibleUtf8(std::string_view(SharedMessage(shared))) + "\n";
    sink.Written();
  }
}

}  // namespace qorvex::cli
