// The tsv, text and json renderings of the result tables.
#include "report/formats/table_output.h"


#include "report/cells/json_values.h"
#include "report/formats/findings_output.h"
#include "report/formats/table_records.h"
#include "report/text/aligned_writer.h"
#include "report/text/json_text.h"
#include "report/text/tsv_writer.h"
#include "source/utf.h"
#include "source/visible_text.h"

namespace qorvex::cli {

// Renders a printout's tables as tsv, text or json into a sink, and joins the finished texts of
// several projects. Each table is read by row and column, both counted from 1, while the vector of
// tables counts from 0. The text and json writers append to the string that sink.Text() gives and
// also hand the sink to helpers, so both ways of writing must reach the same string in order.
void FormatTsv(const Printout& printout, TextSink& sink) {
  TsvWriter out(sink);
  WriteTableRecords(printout, out);
}

void FormatText(const Printout& printout, TextSink& sink) {
  const std::vector<TableToPrint>& tables = printout.tables;
  std::string& out = sink.Text();
  out += "Projekt: " + VisibleUtf8(printout.project) + " (";
  AppendVisibleUtf8(out, printout.project_file);
  out += ")\n";
  for (size_t t = 0; t < tables.size(); ++t) {
    const ListView& table = *tables[t].table;
    out += "\n";
    out += ToUtf8(tables[t].caption) + "\n";
    // Under the titles the rows, each column as the table aligns it: a
    // first walk measures the columns, the second writes the lines.
    std::vector<bool> right;
    for (int64_t c = 1; c <= table.ColumnCount(); ++c)
      right.push_back(table.Column(c).Alignment == kAlignRight);
    const auto walk = [&table](auto& lines) {
      for (int64_t c = 1; c <= table.ColumnCount(); ++c) lines.Cell(table.Column(c).Text);
      lines.EndLine();
      for (int64_t r = 1; r <= table.RowCount(); ++r) {
        const ListItem& row = table.Row(r);
        for (int64_t c = 1; c <= table.ColumnCount(); ++c) lines.Cell(row.Cell(c));
        lines.EndLine();
      }
    };
    // The titles are measured along with the rows, since walk sends both; the writer needs the
    // finished widths, so the measuring walk must come first.
    ColumnMeasure measured(std::move(right));
    walk(measured);
    PaddedWriter lines(measured, sink);
    walk(lines);
  }
  // Findings and limits_files have to be set together: only the first is tested, and both are
  // dereferenced.
  if (printout.findings != nullptr) WriteFindingsText(*printout.findings, *printout.limits_files, sink);
}

void WriteJsonObject(const Printout& printout, TextSink& sink) {
  const std::vector<TableToPrint>& tables = printout.tables;
  std::string& out = sink.Text();
  out += JsonHeading(printout) + "  \"tables\": [";
  for (size_t t = 0; t < tables.size(); ++t) {
    const ListView& table = *tables[t].table;
    // The separator goes before an item, so no comma is left after the last one.
    out += t == 0 ? "\n" : ",\n";
    out += "    {\n      \"caption\": " + JsonString(tables[t].caption) + ",\n      \"columns\": [";
    for (int64_t c = 1; c <= table.ColumnCount(); ++c) {
      out += c == 1 ? "" : ", ";
      out += "{\"title\": " + JsonString(table.Column(c).Text) + ", \"alignment\": \"" +
             (table.Column(c).Alignment == kAlignRight ? "right" : "left") + "\"}";
    }
    out += "],\n      \"rows\": [";
    for (int64_t r = 1; r <= table.RowCount(); ++r) {
      out += r == 1 ? "\n        [" : ",\n        [";
      const ListItem& row = table.Row(r);
      for (int64_t c = 1; c <= table.ColumnCount(); ++c) {
        if (c > 1) out += ", ";
        AppendJsonString(out, row.Cell(c));
      }
      out += "]";
      sink.Written();
    }
    // A table without rows closes on the same line, as "rows": [].
    out += table.RowCount() > 0 ? "\n      ]" : "]";
    WriteJsonValuesMember(table, sink);
    // Locations that are present but empty still print an empty array; only a table that has none
    // leaves the member out.
    if (tables[t].locations) {
      const auto& locations = *tables[t].locations;
      out += ",\n      \"locations\": [";
      for (size_t r = 0; r < locations.size(); ++r) {
        out += r == 0 ? "\n        " : ",\n        ";
        out += "{\"file\": ";
        AppendJsonString(out, FromUtf8(locations[r].file));
        out += ", \"line\": ";
        AppendNumber(out, locations[r].line);
        out += "}";
        sink.Written();
      }
      out += locations.empty() ? "]" : "\n      ]";
    }
    out += "\n    }";
  }
  out += tables.empty() ? "]" : "\n  ]";
  if (printout.findings != nullptr) WriteFindingsJson(*printout.findings, *printout.limits_files, sink);
  if (printout.summary != nullptr) out += SummaryJson(*printout.summary);
  // No line end here, so that the object can be held inside other text; FormatJson adds it.
  out += "\n}";
}

void FormatJson(const Printout& printout, TextSink& sink) {
  WriteJsonObject(printout, sink);
  sink << "\n";
}

std::string JoinSeparated(std::vector<std::string> parts, std::string_view separator) {
  // No parts give an empty string, and one part comes back without a separator.
  std::string out = parts.empty() ? "" : std::move(parts[0]);
  for (size_t k = 1; k < parts.size(); ++k) out.append(separator).append(parts[k]);
  return out;
}

std::string JoinBlocks(std::vector<std::string> parts) {
  // A part that ends with its own line end gets an empty line after it from this separator.
  return JoinSeparated(std::move(parts), "\n");
}

std::string JoinJsonArray(std::vector<std::string> parts) {
  std::string out = "[\n";
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) out += ",\n";
    // Exactly one character is cut, so each part must end in a single "\n", as FormatJson leaves
    // it.
    out += parts[k].substr(0, parts[k].size() - 1);  // without its line end
  }
  return out + "\n]\n";
}

}  // namespace qorvex::cli
