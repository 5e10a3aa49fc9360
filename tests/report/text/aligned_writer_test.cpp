// The one padder of the text outputs: tables, the coupling printouts and
// the baseline diff all go through it, in one pass or, for printouts of
// millions of records, in two.
#include "report/text/aligned_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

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


using Value = std::variant<std::string, std::u16string, int64_t>;
using Records = std::vector<std::vector<Value>>;

template <class Writer>
void Write(const Records& records, Writer& out) {
  for (const auto& line : records) {
    for (const Value& v : line) {
      if (const auto* s = std::get_if<std::string>(&v)) out.Cell(std::string_view(*s));
      if (const auto* u = std::get_if<std::u16string>(&v)) out.Cell(std::u16string_view(*u));
      if (const auto* n = std::get_if<int64_t>(&v)) out.Cell(*n);
    }
    out.EndLine();
  }
}

// The printouts of millions of records pad in two walks (ColumnMeasure, then
// PaddedWriter) without keeping the cells: the same text as one pass.
TEST(AlignedWriterTest, TwoPassesWriteWhatOnePassWrites) {
  const struct {
    const char* what;
    std::vector<bool> right;
    Records records;
    std::string expected;
  } cases[] = {
      {"numbers right, names left, the last cell unpadded",
       {},
       {{"module", "line", "name"}, {"A", int64_t{7}, "x"}, {"Longer", int64_t{1234}, "yy"}},
       "module  line  name\n"
       "A          7  x\n"
       "Longer  1234  yy\n"},
      {"columns chosen to stand right",
       {false, true},
       {{"Name", "Wert", "n"}, {u"\u5C71\u7530", "7", int64_t{12345}}, {"b", "", ""}},
       "Name  Wert      n\n"
       "\u5C71\u7530     7  12345\n"
       "b\n"},
      {"wide and combined characters by their display width",
       {},
       {{u"\u6F22\u5B57", "b"}, {"abcd", "c"}, {u"e\u0301", "d"}},
       "\u6F22\u5B57  b\nabcd  c\ne\u0301     d\n"},
      {"an empty line; a line that ends early widens no column aligned left",
       {},
       {{"a", "b", "c"}, {}, {"long cell"}, {"x", "y  "}},
       "a  b  c\n\nlong cell\nx  y\n"},
      {"a control character is shown, not written",
       {},
       {{"a\tb", int64_t{-5}}, {"c", int64_t{10}}},
       "a\xEF\xBF\xBD"
       "b  -5\nc    10\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AlignedWriter once(c.right);
    Write(c.records, once);
    EXPECT_EQ(once.Take(), c.expected);
    ColumnMeasure measured(c.right);
    Write(c.records, measured);
    PaddedWriter twice(measured);
    Write(c.records, twice);
    EXPECT_EQ(twice.Take(), c.expected);
  }
}

}  // namespace
}  // namespace qorvex::cli
