// The one padder of the text outputs: tables, the coupling printouts and
// the baseline diff all go through it.
#include "report/text/aligned_writer.h"

#include <gtest/gtest.h>

namespace qorvex::cli {
namespace {

TEST(AlignedWriterTest, PadsEachColumnToItsWidestCellAsItIsAligned) {
  // Column 1 stands right by choice, column 2 because it holds a number;
  // wide characters take two columns.
  AlignedWriter out({false, true});
  out.Cell(std::string_view("Name"));
  out.Cell(std::string_view("Wert"));
  out.Cell(std::string_view("n"));
  out.EndLine();
  out.Cell(u"\u5C71\u7530");
  out.Cell(std::string_view("7"));
  out.Cell(int64_t{12345});
  out.EndLine();
  out.Cell(std::string_view("b"));
  out.Cell(std::string_view(""));
  out.Cell(std::string_view(""));
  out.EndLine();
  EXPECT_EQ(out.Take(),
            "Name  Wert      n\n"
            "\u5C71\u7530     7  12345\n"
            "b\n");
}

TEST(AlignedWriterTest, ALineThatEndsEarlyWidensNoColumnAlignedLeft) {
  AlignedWriter out;
  out.Cell(std::string_view("added    a_very_long_name"));
  out.EndLine();
  out.Cell(std::string_view("changed  m.P"));
  out.Cell(std::string_view("LOC 3 -> 4 (+1)"));
  out.EndLine();
  out.EndLine();  // an empty line
  out.Cell(std::string_view("tab\there"));
  out.EndLine();
  EXPECT_EQ(out.Take(),
            "added    a_very_long_name\n"
            "changed  m.P  LOC 3 -> 4 (+1)\n"
            "\n"
            "tab\xEF\xBF\xBDhere\n");
}

}  // namespace
}  // namespace qorvex::cli
