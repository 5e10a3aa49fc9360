// The html page's frame: the data cannot end its script element, the page
// allows exactly its own script and style, and pages of several projects
// join into one page that holds each project's data.
#include "report/formats/html_output.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "report/text/sha256.h"

namespace qorvex::cli {
namespace {

std::string Between(const std::string& text, const std::string& open, const std::string& close,
                    size_t from = 0) {
  const size_t start = text.find(open, from);
  if (start == std::string::npos) return "";
  const size_t end = text.find(close, start + open.size());
  return end == std::string::npos ? "" : text.substr(start + open.size(), end - start - open.size());
}

std::string CspSource(std::string_view text) {
  const std::array<uint8_t, 32> digest = Sha256(text);
  return "'sha256-" + Base64(std::string(digest.begin(), digest.end())) + "'";
}

TEST(HtmlOutputTest, ScriptDataCannotCloseItsElement) {
  EXPECT_EQ(ScriptSafeJson(R"({"a": "</script><!--&x"})"),
            R"({"a": "\u003c/script\u003e\u003c!--\u0026x"})");
}

TEST(HtmlOutputTest, ThePolicyAllowsThePagesOwnScriptAndStyleOnly) {
  Printout printout;
  printout.project = u"P<1>";
  const std::string page = FormatHtml(printout);
  const std::string policy = Between(page, "http-equiv=\"Content-Security-Policy\" content=\"", "\"");
  const std::string script = Between(page, "<script>", "</script>");
  const std::string style = Between(page, "<style>", "</style>");
  ASSERT_FALSE(script.empty());
  ASSERT_FALSE(style.empty());
  EXPECT_EQ(policy, "default-src 'none'; script-src " + CspSource(script) + "; style-src " +
                        CspSource(style) + "; base-uri 'none'; form-action 'none'");
  // The project's name is data, escaped, never markup.
  EXPECT_EQ(page.find("P<1>"), std::string::npos);
  EXPECT_NE(page.find(R"("project": "P\u003c1\u003e")"), std::string::npos);
}

TEST(HtmlOutputTest, PagesOfSeveralProjectsJoinIntoOne) {
  Printout first, second;
  first.project = u"Eins";
  second.project = u"Zwei";
  const std::string joined = JoinHtml({FormatHtml(first), FormatHtml(second)});
  const std::string data = Between(joined, "<script type=\"application/json\" id=\"qorvex-data\">",
                                   "</script>");
  EXPECT_EQ(data.front(), '[');
  EXPECT_EQ(data.back(), ']');
  const size_t eins = data.find(R"("project": "Eins")");
  const size_t zwei = data.find(R"("project": "Zwei")");
  EXPECT_NE(eins, std::string::npos);
  EXPECT_NE(zwei, std::string::npos);
  EXPECT_LT(eins, zwei);
  // One page: one head, one script.
  EXPECT_EQ(joined.find("<!DOCTYPE html>", 1), std::string::npos);
  EXPECT_EQ(joined.find("<script>", joined.find("<script>") + 1), std::string::npos);
}

}  // namespace
}  // namespace qorvex::cli
