// Indexed cell updates.
#include "grid/cell_writer.h"

#include <vector>

#include "source/lower_case.h"

namespace qorvex {

void CellWriter::AppendKey(std::u16string& out, std::u16string_view text,
                           std::u16string_view key2) const {
  out += text;
  if (!by_second_key_) return;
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
  column_ = table.ColumnTitled(header);
  if (column_ == 0) return;
  // The rows are read once: their keys go one after another into one
  // buffer, which the index views once it is filled.
  struct Placed {
    size_t begin, size;
    ListItem* item;
  };
  std::vector<Placed> placed;
  placed.reserve(static_cast<size_t>(table.RowCount()));
  // Room for keys of usual length (two names of a dozen units or so), so
  // that the buffer is not copied into ever larger ones while it fills.
  keys_.reserve(static_cast<size_t>(table.RowCount()) * 32);
  std::u16string lowered;
  for (int64_t r = 1; r <= table.RowCount(); ++r) {
    ListItem& item = table.Row(r);
    const size_t begin = keys_.size();
    if (by_second_key) LowerCaseInto(item.SubItem(1), lowered);
    AppendKey(keys_, item.Text(), lowered);
    placed.push_back({begin, keys_.size() - begin, &item});
  }
  rows_.Reserve(placed.size());
  for (const Placed& p : placed) {
    const std::u16string_view key = std::u16string_view(keys_).substr(p.begin, p.size);
    rows_.Insert(key, HashName(key), p.item);  // keeps a key's first row
  }
}

void CellWriter::Set(const std::u16string& key, const std::u16string& key2,
                     const std::u16string& value) {
  if (column_ == 0) return;
  const std::u16string_view k = Key(key, key2);
  ListItem* const* row = rows_.Find(k, HashName(k));
  if (row == nullptr) return;
  (*row)->SetSubItem(column_ - 1, value);
}

}  // namespace qorvex
