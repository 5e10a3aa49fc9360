// A sink with a drain hands the text on in pieces that join to the text a
// sink without one keeps, each ending where a writer ended a line; once the
// drain refuses a piece the printout stops.
#include "report/text/text_sink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/text/tsv_writer.h"

namespace qorvex::cli {
namespace {

void Print(TextSink& sink) {
  TsvWriter out(sink);
  for (int k = 0; k < 20; ++k) {
    out.Cell(std::u16string_view(u"Modul"));
    out.Cell(int64_t{k});
    out.EndLine();
  }
  sink.Pass(std::string(40, 'x'));  // longer than a piece: handed on whole
  sink << "end\n";
}

TEST(TextSinkTest, PiecesJoinToTheWholeTextAndEndWithALine) {
  const std::string whole = PrintedText(Print);
  std::vector<std::string> pieces;
  TextSink sink(
      [&pieces](std::string_view piece) {
        pieces.emplace_back(piece);
        return true;
      },
      16);
  Print(sink);
  sink.Finish();
  std::string joined;
  for (const std::string& piece : pieces) joined += piece;
  EXPECT_EQ(joined, whole);
  ASSERT_GT(pieces.size(), 5u);
  for (size_t k = 0; k + 3 < pieces.size(); ++k) {
    EXPECT_GE(pieces[k].size(), 16u) << k;
    EXPECT_EQ(pieces[k].back(), '\n') << k;
  }
  EXPECT_EQ(pieces[pieces.size() - 2], std::string(40, 'x'));
}

TEST(TextSinkTest, ARefusedPieceStopsThePrintout) {
  int handed = 0;
  TextSink sink([&handed](std::string_view) { return ++handed < 2; }, 16);
  EXPECT_THROW(Print(sink), TextSink::Stopped);
  EXPECT_EQ(handed, 2);
}

}  // namespace
}  // namespace qorvex::cli
