// Running the validator and reading its own SARIF log of what it found.
#include "tests/apps/qorvex/sarif_validator.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "tests/apps/qorvex/json_reader.h"
#include "tests/support/test_files.h"

namespace qorvex::testing {
namespace {

// `text` between single quotes for the shell.
std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// What a result of the validator's log says.
std::string Described(const JsonValue& result) {
  std::string text = result["ruleId"].String() + ":";
  const JsonObject& message = result["message"].Object();
  if (message.contains("text")) return text + " " + message.at("text").String();
  if (message.contains("arguments")) {
    for (const JsonValue& argument : message.at("arguments").Array()) text += " " + argument.String();
  }
  return text;
}

}  // namespace

SarifValidator::SarifValidator() {
#ifdef _WIN32
  // The validator npm installs is a program of the build machine, which the
  // Windows build's tests, run under Wine, cannot start; there the logs are
  // checked by being equal byte for byte to the Linux build's, which it
  // validates.
  why_not_ = "the SARIF validator runs on the build machine, not under Windows";
#else
  const char* const given = std::getenv("QORVEX_SARIF_MULTITOOL");
  tool_ = given != nullptr && *given != '\0' ? given : QORVEX_SOURCE_DIR "/.tools/sarif-multitool";
  if (access(tool_.c_str(), X_OK) != 0) {
    why_not_ = "no SARIF validator at " + tool_ +
               " (tools/install_sarif_validator.sh installs @microsoft/sarif-multitool from npm)";
  }
#endif
}

std::string SarifValidator::Errors(const std::string& path) const {
  const std::string report = path + ".validation.sarif";
  std::filesystem::remove(report);
  // ICU is not needed to read a log; without it the tool would not start.
  const std::string command = "DOTNET_SYSTEM_GLOBALIZATION_INVARIANT=1 " + Quoted(tool_) +
                              " validate --rule-kind 'Gh;Sarif' --output " + Quoted(report) + " " +
                              Quoted(path) + " > " + Quoted(path + ".validation.txt") + " 2>&1";
  const int status = std::system(command.c_str());
  const std::string printed = ReadFile(path + ".validation.txt");
  if (status != 0) return "the validator ended with " + std::to_string(status) + ":\n" + printed;
  std::string problem;
  const std::optional<JsonValue> log = ParseJson(ReadFile(report), problem);
  if (!log) return "the validator's report is no json: " + problem + "\n" + printed;
  std::string errors;
  for (const JsonValue& run : (*log)["runs"].Array()) {
    for (const JsonValue& result : run["results"].Array()) {
      if (result.Object().contains("level") && result["level"].String() == "error") {
        errors += Described(result) + "\n";
      }
    }
  }
  return errors;
}

}  // namespace qorvex::testing
