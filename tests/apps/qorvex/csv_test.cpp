// The csv format read back by an RFC 4180 reader: the same records, cell for
// cell, as the tsv output, and cells that need quoting quoted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/text/csv_writer.h"
#include "tests/apps/qorvex/qorvex_process.h"

namespace qorvex::testing {
namespace {

using Records = std::vector<std::vector<std::string>>;

// RFC 4180: records ended by CR LF, cells separated by commas, a quoted cell
// holding anything with its quotes doubled. An empty line is a record of no
// cells. Fails the test on a bare LF, a stray quote or an unended record.
Records ReadCsv(const std::string& text) {
  // One pass with k on the next unread character: cell collects text, a comma moves it into
  // record, and CR LF moves record into records. Malformed input is reported with ADD_FAILURE and
  // mostly read on, so the test still gets records to compare.
  Records records;
  std::vector<std::string> record;
  std::string cell;
  // Set by an opening quote, so that a quoted empty cell can be told from no cell at all.
  bool cell_started = false;
  size_t k = 0;
  while (k < text.size()) {
    const char c = text[k];
    if (c == '"' && !cell_started && cell.empty()) {
      cell_started = true;
      for (++k;; ++k) {
        if (k >= text.size()) {
          ADD_FAILURE() << "unended quote";
          return records;
        }
        if (text[k] == '"') {
          // A doubled quote stands for one quote, and the extra ++k steps over its second half. A
          // single quote ends the cell and leaves k just behind it, so "say ""hi""" in the file
          // reads as say "hi".
          if (k + 1 < text.size() && text[k + 1] == '"') {
            cell += '"';
            ++k;
          } else {
            ++k;
            break;
          }
        } else {
          cell += text[k];
        }
      }
      if (k < text.size() && text[k] != ',' && text[k] != '\r') {
        ADD_FAILURE() << "text after a closing quote at " << k;
      }
    } else if (c == ',') {
      record.push_back(cell);
      cell.clear();
      ++k;
      cell_started = false;
      // A comma at the end of a record is followed by one more empty cell, which has no character
      // of its own to start it. For a, and CR LF the comma pushes "a" and then "", and the CR
      // branch adds nothing more.
      if (k == text.size() || text[k] == '\r') record.push_back("");
    } else if (c == '\r') {
      if (k + 1 >= text.size() || text[k + 1] != '\n') ADD_FAILURE() << "CR without LF at " << k;
      // An empty line reaches this with no cell started and gives a record of no cells, while a
      // line holding just "" gives one empty cell.
      if (!cell.empty() || cell_started) record.push_back(cell);
      records.push_back(record);
      record.clear();
      cell.clear();
      cell_started = false;
      k += 2;
    } else {
      if (c == '\n') ADD_FAILURE() << "bare LF at " << k;
      if (c == '"') ADD_FAILURE() << "quote inside an unquoted cell at " << k;
      cell += c;
      ++k;
    }
  }
  if (!record.empty() || !cell.empty()) ADD_FAILURE() << "last record without CR LF";
  return records;
}

Records ReadTsv(const std::string& text) {
  Records records;
  size_t start = 0;
  for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    const std::string line = text.substr(start, end - start);
    std::vector<std::string> cells;
    // An empty line becomes a record of no cells, as in ReadCsv. Without this check it would hold
    // one empty cell and the two readers would disagree.
    if (!line.empty()) {
      size_t from = 0;
      for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
        cells.push_back(line.substr(from, tab - from));
        from = tab + 1;
      }
      // The text behind the last tab is a cell too, even when empty: a, tab, tab gives "a", "" and
      // "".
      cells.push_back(line.substr(from));
    }
    records.push_back(cells);
    start = end + 1;
  }
  // start is behind the last LF found, so it equals the size exactly when no unended text is left.
  EXPECT_EQ(start, text.size()) << "last line without LF";
  return records;
}

TEST(CsvTest, QuotesCellsWithCommasQuotesAndLineBreaks) {
  const std::vector<std::string> cells = {
      "plain", "", "a,b", "say \"hi\"", "two\nlines", "cr\rhere", "\"", "ä (+2)", ""};
  cli::CsvWriter out;
  for (const std::string& cell : cells) out.Cell(std::string_view(cell));
  out.EndLine();
  // An empty line between two records must come out as a bare CR LF and be read back as a record
  // of no cells.
  out.Line("");
  out.Cell(std::u16string_view(u"x,y"));
  out.EndLine();
  const std::string text = out.Take();
  // The exact text pins which cells get quotes: those with a comma, a quote, LF or CR. Blanks,
  // parentheses and non-ASCII letters need none, and the last empty cell shows as the comma before
  // CR LF.
  EXPECT_EQ(text,
            "plain,,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\"cr\rhere\",\"\"\"\",ä (+2),\r\n"
            "\r\n\"x,y\"\r\n");
  const Records expected = {cells, {}, {"x,y"}};
  EXPECT_EQ(ReadCsv(text), expected);
}

TEST(CsvTest, HoldsTheSameCellsAsTsv) {
  const std::string example = QORVEX_SOURCE_DIR "/examples/Haushaltsbuch/Haushaltsbuch.vbp";
  const std::string group = QORVEX_SOURCE_DIR "/tests/platform/vbfiles/fixtures/all.vbg";
  const std::vector<std::vector<std::string>> runs = {
      {example},
      {"--table", "procedures", example},
      {"--table", "averages", example},
      {"--all-projects", group},
      {"--all-projects", "--table", "modules", group},
      {"--coupling", "modFormat", example},
  };
  for (const auto& run_args : runs) {
    SCOPED_TRACE(run_args.front());
    // Ends with --format, so the value pushed next must directly follow it, before the options of
    // the run.
    std::vector<std::string> args = {"analyse", "-q", "--format"};
    std::vector<std::string> csv_args = args, tsv_args = args;
    csv_args.push_back("csv");
    tsv_args.push_back("tsv");
    csv_args.insert(csv_args.end(), run_args.begin(), run_args.end());
    tsv_args.insert(tsv_args.end(), run_args.begin(), run_args.end());
    const ProcessRun csv = RunQorvexProcess(csv_args);
    const ProcessRun tsv = RunQorvexProcess(tsv_args);
    // Both formats must end alike and warn alike; the status itself is not pinned here.
    EXPECT_EQ(csv.status, tsv.status);
    EXPECT_EQ(csv.err, tsv.err);
    const Records records = ReadCsv(csv.out);
    // Two empty outputs would also compare equal, so more than one record is required first.
    EXPECT_GT(records.size(), 1u);
    EXPECT_EQ(records, ReadTsv(tsv.out));
  }
}

}  // namespace
}  // namespace qorvex::testing
