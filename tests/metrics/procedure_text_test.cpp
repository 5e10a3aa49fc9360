// Logical lines of the procedure text against their plain construction: the
// continuation followed by the line, trimmed, searched for a comment from its
// start, and kept whole when it ends in "_". Random lines of blanks, quotes,
// apostrophes and marks, most of them continued, so that literals and
// comments open on one line and close on another.
#include "metrics/procedure_text.h"

#include <gtest/gtest.h>

#include <string>

#include "source/lower_case.h"
#include "source/text_primitives.h"
#include "tests/support/random_text.h"

namespace qorvex::testing {
namespace {

TEST(ProcedureTextTest, LogicalLinesAsThePlainConstructionBuildsThem) {
  RandomTexts random(12);
  ProcedureText text;
  for (int round = 0; round < 500; ++round) {
    text.Clear();
    std::u16string continuation;
    std::u16string procedure;
    for (int n = 0; n < 12; ++n) {
      std::u16string line(TrimTrailingBlanks(random.Next(u"a \"'_", 10)));
      if (line.size() % 3 != 0) line += u" _";
      const std::string what = "round " + std::to_string(round) + ", line " + std::to_string(n);

      std::u16string plain(TrimBlanks(continuation + line));
      std::u16string_view current = text.Join(line);
      EXPECT_EQ(std::u16string(current), plain) << what;
      const TextPos apostrophe = FindOutsideQuotes(1, plain, u"'");
      if (apostrophe != 0) plain = TrimBlanks(plain.substr(0, static_cast<size_t>(apostrophe - 1)));
      EXPECT_EQ(text.CutComment(current), apostrophe != 0) << what;
      EXPECT_EQ(std::u16string(current), plain) << what;
      continuation.clear();
      if (!plain.empty() && plain.back() == u'_') {
        continuation = plain.substr(0, plain.size() - 1);
        plain.clear();
      }
      text.KeepIfContinued(current);
      EXPECT_EQ(std::u16string(current), plain) << what;
      text.Append(current);
      procedure += u':' + plain;
    }
    EXPECT_EQ(text.LowerCased(), LowerCase(procedure)) << "round " << round;
  }
}

}  // namespace
}  // namespace qorvex::testing
