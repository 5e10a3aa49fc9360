// Writing the Code Quality report.
#include "report/formats/gitlab_output.h"

#include <unordered_set>

#include "report/gating/finding_fingerprint.h"
#include "report/text/json_text.h"
#include "report/text/sha256.h"
#include "source/utf.h"

namespace qorvex::cli {
namespace {

std::string Json(const std::string& utf8) { return JsonString(FromUtf8(utf8)); }

}  // namespace

void FormatGitlab(const FindingsDocument& document, const FindingsWarn&, TextSink& sink) {
  JsonLinesWriter entries(sink, "  ");
  std::unordered_set<std::string> fingerprints;
  for (const SharedFinding& shared : DistinctFindings(document, NotSuppressed)) {
    const Finding& finding = *shared.finding;
    const std::string path =
        PathFromSourceRoot(document, finding, shared.project->heading.project_file);
    // Two projects of one name with a module and procedure of the same
    // names in different files share the key; GitLab needs each once.
    std::string fingerprint = FindingFingerprint(finding);
    while (!fingerprints.insert(fingerprint).second) {
      fingerprint = Sha256Hex(fingerprint + '\0' + path);
    }
    entries.Item() += ("{\"description\": " + Json(SharedMessage(shared)) +
                      ", \"check_name\": " + Json(finding.rule) + ", \"fingerprint\": \"" +
                      fingerprint + "\", \"severity\": \"" + (Fails(finding) ? "major" : "minor") +
                      "\", \"location\": {\"path\": " + Json(path) +
                      ", \"lines\": {\"begin\": " + std::to_string(finding.line) + "}}}");
  }
  entries.End();
  sink << "\n";
}

}  // namespace qorvex::cli
