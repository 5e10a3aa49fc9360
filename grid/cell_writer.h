// Sets cells of one column the way SetCellByHeader does, but finds rows
// through an index built once instead of searching the table row by row for
// every cell. Valid while the key columns (the row text and, with a second
// key, column 2) keep their texts; the cells written must not be keys.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/controls/list_view.h"
#include "source/name_hash_map.h"

namespace qorvex {

class CellWriter {
 public:
  // `by_second_key`: rows are addressed by text and lower-cased column 2;
  // otherwise by text alone (the second key "*").
  CellWriter(ListView& table, const std::u16string& header, bool by_second_key);
  // The first row with this text (and second key), as SetCellByHeader finds it;
  // without a second key, `key2` is "*".
  void Set(const std::u16string& key, const std::u16string& key2, const std::u16string& value);

 private:
  // A row's key: its text, and with a second key a NUL and the lower-cased
  // second key; written into `key_`, reused by every look-up.
  std::u16string_view Key(std::u16string_view text, std::u16string_view key2);
  void AppendKey(std::u16string& out, std::u16string_view text, std::u16string_view key2) const;

  int64_t column_ = 0;
  bool by_second_key_;
  std::u16string keys_;  // the keys of all rows, one after another
  std::u16string key_;
  NameHashMap<ListItem*> rows_;  // views of keys_
};

}  // namespace qorvex
