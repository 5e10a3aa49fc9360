// Writing the generic issue report.
#include "report/formats/sonar_output.h"

#include "report/gating/column_help.h"
#include "report/text/json_text.h"
#include "source/utf.h"

namespace qorvex::cli {
namespace {

// Writes a run's findings as one JSON object with two arrays, the rules and then the issues.
// FormatSonar builds the rules in memory from the document's limits, then writes the distinct
// findings straight to the sink, one issue at a time. A rule and its issues are tied by the
// limit's name, which an issue repeats as its ruleId.
std::string Json(const std::string& utf8) { return JsonString(FromUtf8(utf8)); }

// What a value above the limit says of the code, in SonarQube's terms: a
// procedure doing too much, a module too large or too entangled, text laid
// out poorly.
const char* CleanCodeAttribute(const ColumnLimit& limit) {
  // The table test comes first, so a module's column is MODULAR whatever its name; the name test
  // adds only the procedures' FanIn.
  if (limit.table == kModuleTable || limit.name == "FanIn") return "MODULAR";
  if (limit.name == "Comment" || limit.name == "Empty" || limit.name == "LineLen") {
    return "FORMATTED";
  }
  return "FOCUSED";
}

std::string Rule(const ColumnLimit& limit) {
  return "{\"id\": " + Json(limit.name) + ", \"name\": " + Json(limit.summary) +
         ", \"description\": " + Json(limit.meaning + " To lower it: " + std::string(HowToLower(limit))) +
         ", \"engineId\": \"qorvex\", \"cleanCodeAttribute\": \"" + CleanCodeAttribute(limit) +
         "\", \"impacts\": [{\"softwareQuality\": \"MAINTAINABILITY\", \"severity\": \"MEDIUM\"}]}";
}

std::string Issue(const FindingsDocument& document, const SharedFinding& shared) {
  const Finding& finding = *shared.finding;
  return "{\"ruleId\": " + Json(finding.rule) + ", \"primaryLocation\": {\"message\": " +
         Json(SharedMessage(shared)) + ", \"filePath\": " +
         Json(PathFromSourceRoot(document, finding, shared.project->heading.project_file)) +
         ", \"textRange\": {\"startLine\": " + std::to_string(finding.line) + "}}}";
}

}  // namespace

// Findings that NotSuppressed turns away get no issue. The warn parameter stays unnamed because
// nothing here warns.
void FormatSonar(const FindingsDocument& document, const FindingsWarn&, TextSink& sink) {
  std::vector<std::string> rules;
  for (const DocumentRule& rule : RulesOfDocument(document)) rules.push_back(Rule(*rule.limit));
  sink << "{\n  \"rules\": " + JsonArrayLines(rules, "    ") + ",\n  \"issues\": ";
  JsonLinesWriter issues(sink, "    ");
  for (const SharedFinding& shared : DistinctFindings(document, NotSuppressed)) {
    issues.Item() += Issue(document, shared);
  }
  // The list has to be ended before the closing brace goes to the same sink.
  issues.End();
  sink << "\n}\n";
}

}  // namespace qorvex::cli
