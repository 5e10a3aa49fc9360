// What the formats of findings share: paths from the source root, a module
// without a file reported at its project file, and Markdown cells that
// render as the text they hold.
#include "report/formats/findings_document.h"

#include <gtest/gtest.h>

#include "report/formats/markdown_output.h"

namespace qorvex::cli {
namespace {

TEST(FindingsDocumentTest, PathsFromTheSourceRoot) {
  FindingsDocument document;
  document.current_folder = "/repo/src";
  const struct {
    const char* root;
    const char* file;  // as Finding::file has it, from the current folder
    const char* path;
  } kCases[] = {
      {"/repo", "modA.bas", "src/modA.bas"},
      {"/repo", "../shared/m.bas", "shared/m.bas"},
      {"/repo/src", "./sub/../modA.bas", "modA.bas"},
      {"/repo/src/sub", "modA.bas", "/repo/src/modA.bas"},  // outside: absolute
      {"/repo", "/elsewhere/m.bas", "/elsewhere/m.bas"},
      {"/repo", "", "src/P.vbp"},  // a module without a file: its project file
  };
  for (const auto& c : kCases) {
    document.source_root = c.root;
    Finding finding;
    finding.file = c.file;
    EXPECT_EQ(PathFromSourceRoot(document, finding, "P.vbp"), c.path) << c.root << " " << c.file;
  }
}

TEST(FindingsDocumentTest, MarkdownCellsEscapeMarkup) {
  const struct {
    const char* text;
    const char* cell;
  } kCases[] = {
      {"modA.bas:12", "modA.bas:12"},
      {"a|b", "a\\|b"},  // would end the cell
      {"cmdOK_Click", "cmdOK\\_Click"},
      {"*x* `y` [z](w) <b> &amp; ~~s~~ \\", "\\*x\\* \\`y\\` \\[z\\](w) \\<b\\> \\&amp; \\~\\~s\\~\\~ \\\\"},
      {"tab\there\nnew", "tab\xEF\xBF\xBDhere\xEF\xBF\xBDnew"},  // a line end would end the row
  };
  for (const auto& c : kCases) EXPECT_EQ(MarkdownCell(c.text), c.cell) << c.text;
}

}  // namespace
}  // namespace qorvex::cli
