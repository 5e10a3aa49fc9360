// Writing the SARIF log.
#include "report/formats/sarif_output.h"

#include "report/formats/findings_output.h"
#include "report/gating/column_help.h"
#include "report/gating/finding_fingerprint.h"
#include "report/text/json_text.h"
#include "report/text/uri_reference.h"
#include "report/text/version.h"
#include "source/utf.h"

namespace qorvex::cli {
namespace {

// The base code scanning resolves relative URIs against: the checkout.
constexpr std::string_view kSourceRoot = "%SRCROOT%";

// JsonString works on UTF-16, so UTF-8 text is converted first. The result brings its own quotes;
// callers add none.
std::string Json(std::string_view utf8) { return JsonString(FromUtf8(std::string(utf8))); }

// Makes one entry of the driver's rules array. The help is given twice, as plain text and as
// Markdown with the same content, for viewers that render only one of them.
std::string Rule(const DocumentRule& rule, const std::string& homepage) {
  const ColumnLimit& limit = *rule.limit;
  const std::string advice(HowToLower(limit));
  const std::string text = limit.meaning + "\n\nTo lower it: " + advice;
  std::string markdown = "**" + limit.summary + "** (`" + limit.name + "`)\n\n" + limit.meaning +
                         "\n\n**To lower it:** " + advice;
  std::string out = "{\"id\": " + Json(limit.name) + ", \"shortDescription\": {\"text\": " +
                    Json(limit.summary) + "}, \"fullDescription\": {\"text\": " +
                    Json(limit.meaning) + "}";
  // Without a homepage both the link in the Markdown help and helpUri are left out. The link has
  // to be appended before the help object is written below.
  if (!homepage.empty()) {
    const std::string help_uri = homepage + "#" + std::string(kColumnsSection);
    markdown += "\n\n[What the columns mean](" + help_uri + ")";
    out += ", \"helpUri\": " + Json(help_uri);
  }
  out += ", \"help\": {\"text\": " + Json(text) + ", \"markdown\": " + Json(markdown) +
         "}, \"defaultConfiguration\": {\"level\": \"warning\"}, \"properties\": {";
  // The trailing comma is fine because the tags always follow. Where projects differ in this limit
  // it is left out here, and each result carries its own.
  if (rule.same_limit) out += "\"limit\": " + std::to_string(limit.max) + ", ";
  return out + "\"tags\": [\"maintainability\"]}}";
}

// The file's URI: relative to the source root, or absolute outside it.
std::string ArtifactLocation(const std::string& path) {
  std::string out = "{\"uri\": " + Json(UriReference(path));
  // Only a relative URI is tied to the base; an absolute one stands by itself.
  if (IsRelativeUri(path)) out += ", \"uriBaseId\": \"" + std::string(kSourceRoot) + "\"";
  return out + "}";
}

// Procedure P of module M becomes "M.P" of kind function; a finding without a procedure becomes
// "M" of kind module.
std::string LogicalLocations(const Finding& finding, bool several_projects) {
  std::u16string name = finding.module;
  if (!finding.procedure.empty()) name += u"." + finding.procedure;
  std::string out = "[{\"fullyQualifiedName\": " + JsonString(name) + ", \"kind\": \"" +
                    (finding.procedure.empty() ? "module" : "function") + "\"}";
  // The project, when the run holds several.
  if (several_projects) out += ", {\"name\": " + JsonString(finding.project) + ", \"kind\": \"package\"}";
  return out + "]";
}

// A result's state against the baseline; none without one.
const char* BaselineState(BaselineMark mark) {
  switch (mark) {
    case BaselineMark::kNew:
      return "new";
    case BaselineMark::kWorse:
      // SARIF has no word for worse: a known finding whose value has grown counts as updated.
      return "updated";
    case BaselineMark::kKnown:
      return "unchanged";
    case BaselineMark::kNone:
      break;
  }
  // Null tells Result to leave baselineState out altogether.
  return nullptr;
}

// The rule_index must be the rule's position in the rules array written to the same log, since
// readers use it to look the rule up.
std::string Result(const FindingsDocument& document, const ProjectFindings& project,
                   const Finding& finding, size_t rule_index) {
  const bool several = document.projects.size() > 1;
  std::string out =
      "{\"ruleId\": " + Json(finding.rule) + ", \"ruleIndex\": " + std::to_string(rule_index) +
      ", \"level\": \"warning\", \"message\": {\"text\": " + Json(WarningMessage(finding)) +
      "}, \"locations\": [{\"physicalLocation\": {\"artifactLocation\": " +
      ArtifactLocation(PathFromSourceRoot(document, finding, project.heading.project_file)) +
      ", \"region\": {\"startLine\": " + std::to_string(finding.line) +
      "}}, \"logicalLocations\": " + LogicalLocations(finding, several) +
      "}], \"partialFingerprints\": {\"" + kFingerprintName + "\": \"" +
      FindingFingerprint(finding) + "\"}";
  // A suppressed finding stays in the log, marked as suppressed in the source, rather than being
  // dropped.
  if (finding.suppressed) out += ", \"suppressions\": [{\"kind\": \"inSource\"}]";
  if (const char* const state = BaselineState(finding.mark)) {
    out += std::string(", \"baselineState\": \"") + state + "\"";
  }
  return out + ", \"properties\": {\"project\": " + JsonString(finding.project) +
         ", \"value\": " + std::to_string(finding.value) +
         ", \"limit\": " + std::to_string(finding.limit) + "}}";
}

// The source root as the URI of a folder: ending in a slash.
std::string FolderUri(const std::string& folder) {
  std::string uri = UriReference(folder);
  // Resolving a relative URI replaces whatever follows the base's last slash: "c.bas" against
  // "/a/b" gives "/a/c.bas", against "/a/b/" it gives "/a/b/c.bas".
  if (!uri.ends_with('/')) uri += '/';
  return uri;
}

}  // namespace

void FormatSarif(const FindingsDocument& document, const FindingsWarn& warn, TextSink& sink) {
  // This list and the JSON texts made from it below share one order, on which the ruleIndex of the
  // results relies.
  const std::vector<DocumentRule> run_rules = RulesOfDocument(document);
  std::vector<std::string> rules;
  for (const DocumentRule& rule : run_rules) rules.push_back(Rule(rule, document.homepage));
  size_t results = 0;
  for (const ProjectFindings& project : document.projects) {
    if (project.findings != nullptr) results += project.findings->size();
  }
  // Going over the number only warns; all results are still written. The count is taken beforehand
  // so that the warning comes before any output.
  if (results > kSarifUploadResults) {
    warn("the SARIF log holds " + std::to_string(results) + " results, more than the " +
         std::to_string(kSarifUploadResults) +
         " code scanning takes from one run; with --baseline only the new and "
         "worse ones fail the build, and a baseline renewed on the main branch "
         "keeps the known ones out of sight");
  }
  // The driver object is left open here; the rules are added to it further down, where "}}" closes
  // both driver and tool.
  std::string driver = "{\"name\": \"Qorvex\", \"version\": " + Json(kVersion);
  if (!document.homepage.empty()) driver += ", \"informationUri\": " + Json(document.homepage);
  std::string& out = sink.Text();
  out +=
      "{\n"
      "  \"$schema\": \"https://json.schemastore.org/sarif-2.1.0.json\",\n"
      "  \"version\": \"2.1.0\",\n"
      "  \"runs\": [\n"
      "    {\n";
  out += "      \"tool\": {\"driver\": " + driver + ",\n        \"rules\": " +
         JsonArrayLines(rules, "          ") + "}},\n";
  // Several projects in one upload: code scanning tells the analyses apart
  // by their category.
  if (document.projects.size() > 1) out += "      \"automationDetails\": {\"id\": \"qorvex/\"},\n";
  // Defines the base that the relative file URIs of the results name in uriBaseId.
  out += "      \"originalUriBaseIds\": {\"" + std::string(kSourceRoot) +
         "\": {\"uri\": " + Json(FolderUri(document.source_root)) + "}},\n";
  out += "      \"results\": ";
  JsonLinesWriter lines(sink, "        ");
  for (const ProjectFindings& project : document.projects) {
    if (project.findings == nullptr) continue;
    for (const Finding& finding : *project.findings) {
      // Finds the rule by name: with rules A, B and C, a finding of B gets index 1.
      size_t index = 0;
      while (index < run_rules.size() && run_rules[index].limit->name != finding.rule) ++index;
      lines.Item() += Result(document, project, finding, index);
    }
  }
  // The results must be ended before the closing brackets of the run, the runs array and the log
  // follow.
  lines.End();
  sink << "\n    }\n  ]\n}\n";
}

}  // namespace qorvex::cli
