// The text of the procedure being measured, built line by line: the logical
// line that continued physical lines make, cut at its comment, and the
// procedure text that holds every line behind the header, each behind a
// colon. Its memory serves every procedure.
//
// What makes it fast: a logical line is a view, into the physical line or
// into the continuation it completes, never a copy. The search for a comment
// over a continuation goes on where it stopped on the line before: the kept
// text holds no apostrophe outside string literals, and whether its end lies
// inside a literal is known. A chain of continued lines is so read once, not
// once per line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qorvex {

class ProcedureText {
 public:
  // Empties the procedure text and the continuation.
  void Clear();

  // For each physical line, in this order: Join, CutComment, KeepIfContinued.
  //
  // The continuation followed by `line`, trimmed; valid until the next Join.
  std::u16string_view Join(std::u16string_view line);
  // Cuts the joined line `current` in front of its first apostrophe outside
  // string literals and trims it; true when there was one.
  bool CutComment(std::u16string_view& current);
  // When `current` ends in "_", keeps it without the mark as the
  // continuation of the next line and makes it empty; otherwise the next
  // line begins a logical line of its own.
  void KeepIfContinued(std::u16string_view& current);

  // Appends ":" and `current` to the procedure text.
  void Append(std::u16string_view current) {
    text_ += u':';
    text_ += current;
  }
  // The procedure text, lower-cased.
  const std::u16string& LowerCased();

 private:
  std::u16string text_;
  std::u16string lowered_;
  std::u16string continuation_;
  bool continues_ = false;            // the last line ended in "_"
  size_t kept_searched_ = 0;          // how far the continuation was searched for a comment
  bool kept_inside_literal_ = false;  // whether that end lies inside a literal
  size_t search_from_ = 0;            // where the joined line's comment search begins
  bool inside_literal_ = false;       // whether that place lies inside a literal
};

}  // namespace qorvex
