// The baseline file written row by row from the tables is the one the
// entries made of them give, repeated keys numbered alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metrics/result_tables.h"
#include "report/baselines/baseline.h"

namespace qorvex::cli {
namespace {

struct Rows {
  std::vector<std::vector<std::u16string>> procedures;  // module, name, McCabe
  std::vector<std::vector<std::u16string>> modules;     // module, LOC
};

void Fill(ListView& table, const std::vector<std::u16string>& titles,
          const std::vector<std::vector<std::u16string>>& rows) {
  for (size_t c = 0; c < titles.size(); ++c) {
    table.AddColumn(titles[c], 100, c + 1 == titles.size() ? kAlignRight : kAlignLeft);
  }
  for (const std::vector<std::u16string>& cells : rows) {
    ListItem& row = table.AddRow(cells[0]);
    for (size_t c = 1; c < cells.size(); ++c) row.SetSubItem(static_cast<int64_t>(c), cells[c]);
  }
}

std::string Streamed(const ListView& procedures, const ListView& modules) {
  return PrintedText([&](TextSink& sink) {
    WriteBaselineOfTables(u"Projekt", procedures, modules, sink);
  });
}

TEST(BaselineOfTablesTest, StreamedFileEqualsTheEntriesWritten) {
  const std::vector<Rows> cases = {
      {{}, {}},
      {{{u"modA", u"Main", u"3"}}, {{u"modA", u"12"}, {std::u16string(kTotalRowName), u"12"}}},
      // The same key three times, once in other case, between other rows;
      // a Get and a Let of one name are two keys; empty and "(+2)" cells.
      {{{u"modA", u"Wert(Get)", u"1"},
        {u"modA", u"Dup", u"2"},
        {u"modA", u"Wert(Let)", u""},
        {u"MODA", u"dup", u"4 (+2)"},
        {u"modB", u"Dup", u"5"},
        {u"modA", u"Dup", u"???"}},
       {{u"modA", u"1"}, {u"moda", u"2"}, {std::u16string(kTotalRowName), u"3"}, {u"modB", u"4"}}},
  };
  for (size_t k = 0; k < cases.size(); ++k) {
    ListView procedures, modules;
    Fill(procedures, {u"Modul", u"Prozedur", u"McCabe"}, cases[k].procedures);
    Fill(modules, {u"Modul", u"LOC"}, cases[k].modules);
    const Baseline entries{BaselineOfTables(u"Projekt", procedures, modules)};
    EXPECT_EQ(Streamed(procedures, modules), BaselineJson(entries)) << "case " << k;
  }
}

}  // namespace
}  // namespace qorvex::cli
