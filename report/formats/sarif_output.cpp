// Writing the SARIF log.
#include "report/formats/sarif_output.h"

#include "report/formats/findings_output.h"
#include "report/text/json_text.h"
#include "report/text/uri_reference.h"
#include "report/text/version.h"
#include "source/utf.h"

namespace qorvex::cli {
namespace {

constexpr std::string_view kLogHead =
    "{\n"
    "  \"$schema\": \"https://json.schemastore.org/sarif-2.1.0.json\",\n"
    "  \"version\": \"2.1.0\",\n"
    "  \"runs\": [\n";
constexpr std::string_view kLogTail = "\n  ]\n}\n";

// The base the artifacts' relative URIs are resolved against.
constexpr std::string_view kProjectRoot = "PROJECTROOT";

std::string Json(const std::string& utf8) { return JsonString(FromUtf8(utf8)); }

std::string Rule(const ColumnLimit& limit) {
  return "{\"id\": " + Json(limit.name) +
         ", \"shortDescription\": {\"text\": " + Json(limit.summary) +
         "}, \"fullDescription\": {\"text\": " + Json(limit.meaning) +
         "}, \"properties\": {\"limit\": " + std::to_string(limit.max) + "}}";
}

std::string Location(const Finding& finding) {
  std::string artifact = "{\"uri\": " + Json(UriReference(finding.project_path));
  if (IsRelativeUri(finding.project_path))
    artifact += ", \"uriBaseId\": \"" + std::string(kProjectRoot) + "\"";
  artifact += "}";
  std::string logical = JsonString(finding.module);
  if (!finding.procedure.empty()) logical = JsonString(finding.module + u"." + finding.procedure);
  return "{\"physicalLocation\": {\"artifactLocation\": " + artifact +
         ", \"region\": {\"startLine\": " + std::to_string(finding.line) +
         "}}, \"logicalLocations\": [{\"fullyQualifiedName\": " + logical + ", \"kind\": \"" +
         (finding.procedure.empty() ? "module" : "function") + "\"}]}";
}

// A result's state against the baseline; none without one.
const char* BaselineState(BaselineMark mark) {
  switch (mark) {
    case BaselineMark::kNew:
      return "new";
    case BaselineMark::kWorse:
      return "updated";
    case BaselineMark::kKnown:
      return "unchanged";
    case BaselineMark::kNone:
      break;
  }
  return nullptr;
}

std::string Result(const Finding& finding) {
  std::string out =
      "{\"ruleId\": " + Json(finding.rule) +
      ", \"level\": \"warning\", \"message\": {\"text\": " + Json(WarningMessage(finding)) +
      "}, \"locations\": [";
  // A module whose file is unknown has no place to point at.
  if (!finding.project_path.empty()) out += Location(finding);
  out += "]";
  if (finding.suppressed) out += ", \"suppressions\": [{\"kind\": \"inSource\"}]";
  if (const char* const state = BaselineState(finding.mark)) {
    out += std::string(", \"baselineState\": \"") + state + "\"";
  }
  return out + "}";
}

// `items` as the members of a json array, each on a line indented by `indent`.
std::string ArrayLines(const std::vector<std::string>& items, const std::string& indent) {
  if (items.empty()) return "[]";
  std::string out = "[";
  for (size_t k = 0; k < items.size(); ++k) out += (k == 0 ? "\n" : ",\n") + indent + items[k];
  return out + "\n" + indent.substr(2) + "]";
}

}  // namespace

std::string FormatSarif(const Printout& printout) {
  std::vector<std::string> rules;
  if (printout.limits != nullptr) {
    for (const ColumnLimit& limit : *printout.limits) rules.push_back(Rule(limit));
  }
  std::vector<std::string> results;
  if (printout.findings != nullptr) {
    for (const Finding& finding : *printout.findings) results.push_back(Result(finding));
  }
  std::string out(kLogHead);
  out += "    {\n";
  out += "      \"tool\": {\"driver\": {\"name\": \"Qorvex\", \"version\": " + Json(kVersion) +
         ",\n        \"rules\": " + ArrayLines(rules, "          ") + "}},\n";
  out += "      \"originalUriBaseIds\": {\"" + std::string(kProjectRoot) +
         "\": {\"description\": {\"text\": " + Json("the folder of " + printout.project_file) +
         "}}},\n";
  out += "      \"results\": " + ArrayLines(results, "        ") + "\n";
  out += "    }";
  return out += kLogTail;
}

std::string JoinSarif(std::vector<std::string> parts) {
  return JoinInside(std::move(parts), kLogHead, kLogTail, ",\n");
}

}  // namespace qorvex::cli
