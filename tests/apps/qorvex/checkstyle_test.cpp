// The checkstyle format through the real binary: a well-formed document as
// an XML parser reads it, its files and errors, escaped attribute values.
#include <gtest/gtest.h>

#include "tests/apps/qorvex/limits_fixture.h"
#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/apps/qorvex/xml_reader.h"
#include "tests/support/test_files.h"

namespace qorvex::testing {
namespace {

ProcessRun Analyse(std::vector<std::string> options, const std::string& path,
                   const std::string& folder) {
  return AnalyseAs("checkstyle", std::move(options), path, folder);
}

// Each error as "FILE:LINE SOURCE: MESSAGE", checking the attributes every
// error has.
std::vector<std::string> Errors(const XmlElement& root) {
  EXPECT_EQ(root.name, "checkstyle");
  EXPECT_EQ(root.attributes.at("version"), "4.3");
  std::vector<std::string> errors;
  for (const XmlElement& file : root.children) {
    EXPECT_EQ(file.name, "file");
    // A component without findings must have no file element at all; an empty one fails here.
    EXPECT_FALSE(file.children.empty());
    for (const XmlElement& error : file.children) {
      EXPECT_EQ(error.name, "error");
      EXPECT_EQ(error.attributes.at("column"), "1");
      EXPECT_EQ(error.attributes.at("severity"), "warning");
      EXPECT_TRUE(error.children.empty());
      // The name comes from the enclosing file element, the rest from the error. Document order is
      // kept, so comparing the vector also checks the order of files and errors.
      errors.push_back(file.attributes.at("name") + ":" + error.attributes.at("line") + " " +
                       error.attributes.at("source") + ": " + error.attributes.at("message"));
    }
  }
  return errors;
}

XmlElement Parsed(const std::string& text) {
  // Checked on the raw text, because the parsed result is only the root element and no longer
  // shows the declaration.
  EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")) << text;
  std::string problem;
  const std::optional<XmlElement> root = ParseXml(text, problem);
  EXPECT_TRUE(root) << problem << "\n" << text;
  // After a failed parse the empty element lets the caller go on without reading an empty
  // optional; the test has already been marked as failed.
  return root.value_or(XmlElement{});
}

TEST(XmlReaderTest, RefusesDocumentsThatAreNotWellFormed) {
  // Each string breaks one rule: unclosed tag, wrong end tag, unquoted value, repeated attribute,
  // raw <, bare &, an entity XML does not predefine, a second root, a forbidden control character.
  for (const char* bad : {"<a>", "<a></b>", "<a x=1/>", "<a x=\"1\" x=\"2\"/>", "<a x=\"<\"/>",
                          "<a x=\"&\"/>", "<a x=\"&nbsp;\"/>", "<a/><b/>", "<a x=\"\x01\"/>"}) {
    std::string problem;
    EXPECT_FALSE(ParseXml(bad, problem)) << bad;
  }
  std::string problem;
  const std::optional<XmlElement> good =
      ParseXml("<?xml version=\"1.0\"?>\n<a x='&lt;&amp;&#9;'><b/> </a>\n", problem);
  ASSERT_TRUE(good) << problem;
  EXPECT_EQ(good->attributes.at("x"), "<&\t");
  EXPECT_EQ(good->children.size(), 1u);
}

TEST(CheckstyleTest, AFilePerComponentAndAnErrorPerFindingNotSuppressed) {
  ScratchDir dir;
  WriteLimitsProject(dir);
  // A file name holding what XML must escape, in a second project (Windows
  // allows no < and > in file names).
#ifdef _WIN32
  const std::string odd = "x&y's z.bas";
#else
  const std::string odd = "x&y's <z>.bas";
#endif
  dir.Write(odd,
            "Attribute VB_Name = \"modX\"\r\nPublic Sub X()\r\n"
            "    If 1 Then Beep\r\n    If 2 Then Beep\r\n    If 3 Then Beep\r\nEnd Sub\r\n");
  dir.Write("E.vbp", "Type=Exe\r\nModule=modX; " + odd + "\r\nName=\"E\"\r\n");

  const ProcessRun run = Analyse({"--limit", "McCabe=2,Proc+=2"}, "P.vbp", dir.path());
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, "");
  // Quiet and Loud are exempt; the files come in the order of the findings.
  EXPECT_EQ(Errors(Parsed(run.out)),
            (std::vector<std::string>{
                "modA.bas:4 qorvex.McCabe: McCabe 3 exceeds 2 [McCabe] (Busy)",
                "modA.bas:18 qorvex.McCabe: McCabe 3 exceeds 2 [McCabe] (Other)",
                "modA.bas:1 qorvex.Proc+: Proc+ 3 exceeds 2 [Proc+]",
                "frmB.frm:13 qorvex.McCabe: McCabe 4 exceeds 2 [McCabe] (Form_Load)"}));

  // Both projects in one document.
  const ProcessRun both = Analyse({"--all-projects", "--limit", "McCabe=3"}, ".", dir.path());
  EXPECT_EQ(both.status, 3);
  EXPECT_EQ(Errors(Parsed(both.out)),
            (std::vector<std::string>{
                odd + ":2 qorvex.McCabe: McCabe 4 exceeds 3 [McCabe] (X)",
                "frmB.frm:13 qorvex.McCabe: McCabe 4 exceeds 3 [McCabe] (Form_Load)"}));

  const ProcessRun none = Analyse({"--limit", "McCabe=100"}, "P.vbp", dir.path());
  EXPECT_EQ(none.status, 0);
  EXPECT_TRUE(Parsed(none.out).children.empty());
  EXPECT_EQ(Analyse({"--coupling", "modA"}, "P.vbp", dir.path()).status, 2);
}

}  // namespace
}  // namespace qorvex::testing
