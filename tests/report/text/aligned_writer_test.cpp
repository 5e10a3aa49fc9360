// Records padded to their columns, in one pass (AlignedWriter) and in two
// (ColumnMeasure, then PaddedWriter): the same text for every shape of
// records, and that text as people read it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "report/text/aligned_writer.h"

namespace qorvex::cli {
namespace {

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

std::string InTwoPasses(const Records& records) {
  ColumnMeasure measured;
  Write(records, measured);
  PaddedWriter out(measured);
  Write(records, out);
  return out.Take();
}

TEST(AlignedWriterTest, TwoPassesWriteWhatOnePassWrites) {
  const struct {
    const char* what;
    Records records;
    std::string expected;
  } cases[] = {
      {"numbers right, names left, the last cell unpadded",
       {{"module", "line", "name"}, {"A", int64_t{7}, "x"}, {"Longer", int64_t{1234}, "yy"}},
       "module  line  name\n"
       "A          7  x\n"
       "Longer  1234  yy\n"},
      {"wide and combined characters by their display width",
       {{u"\u6F22\u5B57", "b"}, {"abcd", "c"}, {u"e\u0301", "d"}},
       "\u6F22\u5B57  b\nabcd  c\ne\u0301     d\n"},
      {"an empty line, lines of fewer cells; a cell's trailing blanks count for its column",
       {{"a", "b", "c"}, {}, {"long cell"}, {"x", "y  "}},
       "a          b    c\n\nlong cell\nx          y\n"},
      {"a control character is shown, not written",
       {{"a\tb", int64_t{-5}}, {"c", int64_t{10}}},
       "a\xEF\xBF\xBD"
       "b  -5\nc    10\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AlignedWriter once;
    Write(c.records, once);
    EXPECT_EQ(once.Take(), c.expected);
    EXPECT_EQ(InTwoPasses(c.records), c.expected);
  }
}

}  // namespace
}  // namespace qorvex::cli
