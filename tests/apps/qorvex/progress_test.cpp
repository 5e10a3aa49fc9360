// The progress line on a terminal: what loading and measuring show, cut to
// the terminal's width so that a redraw never wraps.
#include <gtest/gtest.h>

#include "apps/qorvex/progress_line.h"
#include "report/text/display_width.h"
#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/support/vb_project.h"

namespace qorvex::testing {
namespace {

// The texts drawn on the terminal: each follows a carriage return and ends
// at the escape sequence that clears the rest of the line.
std::vector<std::string> DrawnTexts(const std::string& terminal) {
  std::vector<std::string> texts;
  for (size_t at = terminal.find('\r'); at != std::string::npos; at = terminal.find('\r', at)) {
    const size_t end = terminal.find("\033[K", ++at);
    if (end == std::string::npos) break;
    texts.push_back(terminal.substr(at, end - at));
  }
  return texts;
}

TEST(ProgressTest, ANumberIsNeverCutInTwo) {
  const struct {
    size_t width;
    const char* shown;
  } kCases[] = {
      {40, "Schritt 2 von 2: 681950 / 6819500 (10%)"},
      {27, "Schritt 2 von 2: 681950 / "},  // not "... / 6", a total of 6
      {26, "Schritt 2 von 2: 681950 / "},
      {21, "Schritt 2 von 2: "},  // not "68"
      {18, "Schritt 2 von 2: "},
      {12, "Schritt 2 vo"},  // words may be cut
      {9, "Schritt 2"},      // a whole number
      {8, "Schritt "},
      {0, ""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(cli::CutProgressText("Schritt 2 von 2: 681950 / 6819500 (10%)", c.width), c.shown)
        << c.width;
  }
}

TEST(ProgressTest, TheLineFitsTheTerminal) {
  TempProject project({{"Module", "A", "Public Sub PA()\nEnd Sub\n"}});
  struct Case {
    int columns;
    std::string first;  // the first text drawn: the loading
  } const cases[] = {{80, "Laden: 1 Datei"}, {12, "Laden: 1 "}, {4, "L"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    const ProcessRun run =
        RunQorvexOnTerminal({"analyse", "-o", "/dev/null", project.Vbp().string()}, c.columns);
    EXPECT_EQ(run.status, 0) << run.out;
    const std::vector<std::string> drawn = DrawnTexts(run.out);
    ASSERT_FALSE(drawn.empty()) << run.out;
    EXPECT_EQ(drawn.front(), c.first);
    for (const std::string& text : drawn) {
      // Three columns stay free: for the wrap and for the echo of Ctrl-C.
      EXPECT_LE(cli::DisplayWidth(text), static_cast<size_t>(c.columns - 3)) << text;
    }
    EXPECT_EQ(drawn.back(), "");  // cleared before the command ends
  }
  // -q: no line at all.
  EXPECT_EQ(
      RunQorvexOnTerminal({"analyse", "-q", "-o", "/dev/null", project.Vbp().string()}, 80).out,
      "");
}

}  // namespace
}  // namespace qorvex::testing
