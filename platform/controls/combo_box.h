// Drop-down list, selection only. Setting the selection from code raises the
// click at once, before the setting returns, as a user's selection does; a
// selection that moves because entries go raises none, but is told to the
// observer all the same.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/control.h"

namespace qorvex {

class ComboBox : public Control {
 public:
  void Clear();
  void AddItem(std::u16string text);
  // Removing the selected entry leaves no selection; removing an entry in
  // front of it moves the selection down with its entry.
  void RemoveItem(int64_t index);
  int64_t ListCount() const { return static_cast<int64_t>(entries_.size()); }
  const std::u16string& List(int64_t index) const;
  void SetList(int64_t index, std::u16string text);
  int64_t ListIndex() const { return list_index_; }
  // -1 clears the selection; any other index must exist. Raises the click.
  void SetListIndex(int64_t index);
  const std::vector<std::u16string>& Entries() const { return entries_; }

  std::function<void()> OnClick;

 private:
  // The selection follows removed entries; no click.
  void SelectionMoved(int64_t index);

  std::vector<std::u16string> entries_;
  int64_t list_index_ = -1;
};

}  // namespace qorvex
