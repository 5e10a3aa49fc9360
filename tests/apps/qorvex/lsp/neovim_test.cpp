// Neovim's built-in client drives `qorvex lsp` on a copy of the example
// project (neovim_client.lua): the diagnostics and code lenses it shows for
// modFormat.bas must be what `qorvex analyse` prints for the same limits,
// before and after an edit, not saved, that lifts a procedure's McCabe over
// its limit.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/apps/qorvex/json_reader.h"
#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/support/test_files.h"

namespace qorvex::testing {
namespace {

namespace fs = std::filesystem;

const char kNeovim[] = "/usr/bin/nvim";
const std::string kModule = "modFormat.bas";
// Inserted before line 18, inside BetragFormatieren (McCabe 3, limit 10).
constexpr int kEditLine = 17;
const std::vector<std::string> kEdit = {
    "    If Breite = 1 Then s = s & \"-\"", "    If Breite = 2 Then s = s & \"-\"",
    "    If Breite = 3 Then s = s & \"-\"", "    If Breite = 4 Then s = s & \"-\"",
    "    If Breite = 5 Then s = s & \"-\"", "    If Breite = 6 Then s = s & \"-\"",
    "    If Breite = 7 Then s = s & \"-\"", "    If Breite = 8 Then s = s & \"-\"",
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The example project copied into `folder`, with the edit made on disk
// when `edited`.
void CopyExample(const std::string& folder, bool edited) {
  fs::copy(QORVEX_SOURCE_DIR "/examples/Haushaltsbuch", folder, fs::copy_options::recursive);
  if (!edited) return;
  const std::string path = folder + "/" + kModule;
  std::vector<std::string> lines = Lines(ReadFile(path));
  std::vector<std::string> inserted;
  for (const std::string& line : kEdit) inserted.push_back(line + "\r");
  lines.insert(lines.begin() + kEditLine, inserted.begin(), inserted.end());
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  fs::remove(path);
  ScratchDir().Write(path, text);
}

// What the client is to write down for the project in `folder`, from what
// `qorvex analyse` prints there: its warnings for the module, sorted, and
// per procedure the lens, each value that a finding names marked with the
// finding's limit.
std::string Expected(const std::string& folder) {
  ProcessSetup here;
  here.working_folder = folder;
  const ProcessRun warnings = RunQorvexProcess({"analyse", "-q", "--format", "warnings", "Haushaltsbuch.vbp"}, here);
  EXPECT_EQ(warnings.status, 3) << warnings.err;
  std::vector<std::string> diagnostics;
  for (const std::string& line : Lines(warnings.out)) {
    if (line.starts_with(kModule + ":")) diagnostics.push_back(line);
  }
  std::sort(diagnostics.begin(), diagnostics.end());

  const ProcessRun json = RunQorvexProcess(
      {"analyse", "-q", "--format", "json", "--table", "procedures", "Haushaltsbuch.vbp"}, here);
  std::string problem;
  const std::optional<JsonValue> root = ParseJson(json.out, problem);
  EXPECT_TRUE(root) << problem;
  if (!root) return {};
  std::map<std::pair<std::string, std::string>, int> limits;  // (procedure, column)
  for (const JsonValue& finding : (*root)["findings"].Array()) {
    if (finding["procedure"].IsString()) {
      limits[{finding["procedure"].String(), finding["rule"].String()}] =
          static_cast<int>(finding["limit"].Number());
    }
  }
  const JsonValue& table = (*root)["tables"].Array()[0];
  std::map<std::string, size_t> column;
  for (size_t c = 0; c < table["columns"].Array().size(); ++c) {
    column[table["columns"].Array()[c]["title"].String()] = c;
  }
  std::vector<std::pair<int, std::string>> lenses;
  for (size_t r = 0; r < table["rows"].Array().size(); ++r) {
    const JsonArray& row = table["rows"].Array()[r].Array();
    const JsonValue& location = table["locations"].Array()[r];
    if (location["file"].String() != kModule) continue;
    std::string lens;
    for (const char* title : {"McCabe", "LOC", "FanIn", "FanOut", "InfoFlow"}) {
      lens += std::string(lens.empty() ? "" : " \u00b7 ") + title + " " +
              row[column[title]].String();
      const auto limit = limits.find({row[1].String(), title});
      if (limit != limits.end()) lens += " (> " + std::to_string(limit->second) + ")";
    }
    lenses.emplace_back(static_cast<int>(location["line"].Number()), lens);
  }
  std::sort(lenses.begin(), lenses.end());
  std::string out = "diagnostics\n";
  for (const std::string& line : diagnostics) out += line + "\n";
  out += "lenses\n";
  for (const auto& [line, lens] : lenses) out += std::to_string(line) + ": " + lens + "\n";
  return out;
}

// Runs Neovim headless on the script; what the script wrote down.
std::string RunNeovim(const std::string& folder, const std::string& out) {
  std::string edit;
  for (const std::string& line : kEdit) edit += (edit.empty() ? "" : "\n") + line;
  const std::vector<std::pair<std::string, std::string>> environment = {
      {"QORVEX", QORVEX_EXECUTABLE},   {"QORVEX_ROOT", folder},
      {"QORVEX_FILE", folder + "/" + kModule}, {"QORVEX_EDIT_LINE", std::to_string(kEditLine)},
      {"QORVEX_EDIT_TEXT", edit},      {"QORVEX_OUT", out},
      // Neovim's log, state and cache stay in the scratch folder.
      {"XDG_CACHE_HOME", folder + "/.xdg"}, {"XDG_STATE_HOME", folder + "/.xdg"},
      {"XDG_DATA_HOME", folder + "/.xdg"},  {"XDG_CONFIG_HOME", folder + "/.xdg"},
  };
  const std::string script = QORVEX_SOURCE_DIR "/tests/apps/qorvex/lsp/neovim_client.lua";
  const pid_t child = fork();
  if (child == 0) {
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    if (chdir(folder.c_str()) != 0) _exit(126);
    alarm(120);
    execl(kNeovim, kNeovim, "--headless", "--clean", "-n", "-i", "NONE", "-c", ("luafile " + script).c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "Neovim ended with " << status;
  return fs::exists(out) ? ReadFile(out) : "";
}

TEST(NeovimTest, DiagnosticsAndLensesAsAnalyseHasThemAlsoForUnsavedEdits) {
  if (access(kNeovim, X_OK) != 0) GTEST_SKIP() << "Neovim (Debian package neovim) is not installed";
  ScratchDir scratch;
  const std::string project = scratch.path() + "/project";
  const std::string edited = scratch.path() + "/edited";
  CopyExample(project, false);
  CopyExample(edited, true);
  const std::string before = Expected(project);
  const std::string after = Expected(edited);
  ASSERT_NE(before, after);  // the edit makes a finding
  EXPECT_EQ(RunNeovim(project, scratch.path() + "/seen"),
            "as saved\n" + before + "edited, not saved\n" + after);
  EXPECT_EQ(ReadFile(project + "/" + kModule), ReadFile(QORVEX_SOURCE_DIR "/examples/Haushaltsbuch/" + kModule));
}

}  // namespace
}  // namespace qorvex::testing
