// Indexed cell updates.
#include "ui/cell_writer.h"

#include "source/lower_case.h"

namespace qorvex {
namespace {

std::u16string RowKey(const std::u16string& key, const std::u16string& key2) {
  std::u16string joined = key;
  joined += u'\0';
  joined += key2;
  return joined;
}

}  // namespace

CellWriter::CellWriter(ListView& table, const std::u16string& header, bool by_second_key)
    : by_second_key_(by_second_key) {
  for (int64_t c = 1; c <= table.ColumnCount(); ++c) {
    if (table.Column(c).Text == header) {
      column_ = c;
      break;
    }
  }
  if (column_ == 0) return;
  for (int64_t r = 1; r <= table.RowCount(); ++r) {
    ListItem& item = table.Row(r);
    const std::u16string key =
        by_second_key ? RowKey(item.Text(), LowerCase(item.SubItem(1))) : item.Text();
    rows_.emplace(key, &item);  // keeps the first row of each key
  }
}

void CellWriter::Set(const std::u16string& key, const std::u16string& key2,
                     const std::u16string& value) {
  if (column_ == 0) return;
  const auto it = rows_.find(by_second_key_ ? RowKey(key, key2) : key);
  if (it == rows_.end()) return;
  it->second->SetSubItem(column_ - 1, value);
}

}  // namespace qorvex
