// Indexed cell updates.
#include "ui/cell_writer.h"

#include "source/lower_case.h"

namespace qorvex {

// Writes values into one column of a table, finding rows by key rather than by a scan. The
// constructor finds the column and indexes the rows once; Set builds its key through the same
// AppendKey and looks it up. The index points at the rows, so no writer may be used after they are
// removed.
void CellWriter::AppendKey(std::u16string& out, std::u16string_view text,
                           std::u16string_view key2) const {
  out += text;
  if (!by_second_key_) return;
  // Keeps "A" with "BC" apart from "AB" with "C".
  out += u'\0';
  out += key2;
}

std::u16string_view CellWriter::Key(std::u16string_view text, std::u16string_view key2) {
  key_.clear();
  AppendKey(key_, text, key2);
  return key_;
}

CellWriter::CellWriter(ListView& table, const std::u16string& header, bool by_second_key)
    : by_second_key_(by_second_key) {
  for (int64_t c = 1; c <= table.ColumnCount(); ++c) {
    if (table.Column(c).Text == header) {
      column_ = c;
      break;
    }
  }
  if (column_ == 0) return;
  // All keys go into one buffer that never grows once filled, so that the
  // index can view them.
  size_t units = 0;
  for (int64_t r = 1; r <= table.RowCount(); ++r) {
    const ListItem& item = table.Row(r);
    // "A" with "PB" takes 1 + 1 + 2 = 4 units.
    units += item.Text().size() + (by_second_key ? 1 + item.SubItem(1).size() : 0);
  }
  keys_.reserve(units);
  std::u16string lowered;
  for (int64_t r = 1; r <= table.RowCount(); ++r) {
    ListItem& item = table.Row(r);
    const size_t begin = keys_.size();
    if (by_second_key) LowerCaseInto(item.SubItem(1), lowered);
    AppendKey(keys_, item.Text(), lowered);
    const std::u16string_view key = std::u16string_view(keys_).substr(begin);
    rows_.Insert(key, HashName(key), &item);  // keeps a key's first row
  }
}

// The index holds second keys lower-cased, so key2 must arrive in lower case to match. An unknown
// key or header changes nothing.
void CellWriter::Set(const std::u16string& key, const std::u16string& key2,
                     const std::u16string& value) {
  if (column_ == 0) return;
  const std::u16string_view k = Key(key, key2);
  ListItem* const* row = rows_.Find(k, HashName(k));
  if (row == nullptr) return;
  (*row)->SetSubItem(column_ - 1, value);
}

}  // namespace qorvex
