// Tab strip: tabs with captions, 1-based, one selected. Selecting a tab, by
// the user or from code, raises the click.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/control.h"

namespace qorvex {

class TabStrip : public Control {
 public:
  void AddTab(std::u16string caption);
  int64_t TabCount() const { return static_cast<int64_t>(tabs_.size()); }
  const std::u16string& TabCaption(int64_t index) const;
  // 0 before any tab was selected.
  int64_t SelectedIndex() const { return selected_; }
  void Select(int64_t index);

  std::function<void()> OnClick;

 private:
  std::vector<std::u16string> tabs_;
  int64_t selected_ = 0;
};

}  // namespace qorvex
