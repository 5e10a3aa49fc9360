// The code lines of a module in one buffer, each line a view of it: a
// project of millions of lines holds its text once, not as a string per line
// with its own allocation.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace qorvex {

class LineStore {
 public:
  LineStore() = default;
  LineStore(std::initializer_list<std::u16string_view> lines) {
    for (const std::u16string_view line : lines) push_back(line);
  }

  // Room for `lines` lines of `units` code units in all.
  void reserve(size_t lines, size_t units = 0) {
    ends_.reserve(lines);
    text_.reserve(units);
  }
  void push_back(std::u16string_view line) {
    text_.append(line);
    ends_.push_back(text_.size());
  }
  void emplace_back(std::u16string_view line) { push_back(line); }
  template <typename Iterator>
  void assign(Iterator first, Iterator last) {
    clear();
    for (; first != last; ++first) push_back(*first);
  }
  void clear() {
    text_.clear();
    ends_.clear();
  }
  // Gives back the room that appending left over.
  void shrink_to_fit() {
    text_.shrink_to_fit();
    ends_.shrink_to_fit();
  }

  size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  std::u16string_view operator[](size_t i) const {
    const size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::u16string_view(text_).substr(begin, ends_[i] - begin);
  }

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::u16string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::u16string_view;
    const_iterator() = default;
    const_iterator(const LineStore* store, size_t i) : store_(store), i_(i) {}
    std::u16string_view operator*() const { return (*store_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++i_;
      return before;
    }
    bool operator==(const const_iterator& other) const { return i_ == other.i_; }

   private:
    const LineStore* store_ = nullptr;
    size_t i_ = 0;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  friend bool operator==(const LineStore& a, const LineStore& b) {
    return a.text_ == b.text_ && a.ends_ == b.ends_;
  }
  friend bool operator==(const LineStore& a, const std::vector<std::u16string>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < b.size(); ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }

 private:
  std::u16string text_;      // the lines one after another, without terminators
  std::vector<size_t> ends_;  // where each line ends in text_
};

}  // namespace qorvex
