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

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "source/text_primitives.h"
#include "source/unit_search.h"

namespace qorvex {

class ProcedureText {
 public:
  // Empties the procedure text and the continuation.
  void Clear();

  // For each physical line, in this order: Join, CutComment, KeepIfContinued.
  // Every line goes through them, so they are defined below, inline.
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
    if (mapping_) MapAppended(current);
    text_ += u':';
    text_ += current;
  }
  // The procedure text, lower-cased.
  const std::u16string& LowerCased();

  // Notes from here on, until the next Clear, on which code line each part
  // of the text stands; the line joined next is `first_line`. Off, the
  // building of the text does nothing more than test that it is off.
  void MapLines(int64_t first_line);
  // The code line of the text's 1-based `position`, once mapped. A position
  // in a continued line lies on the physical line that holds it.
  int64_t LineOf(TextPos position) const;

 private:
  struct LineStart {
    size_t offset;  // where the line's part begins
    int64_t line;
  };
  // Notes the lines of `current`, about to be appended.
  void MapAppended(std::u16string_view current);

  // The first apostrophe outside string literals at or after `from`, or
  // npos; `inside_literal` says whether `from` lies inside a literal, and
  // when nothing is found it says so for the end of the text.
  static size_t FindCommentStart(std::u16string_view text, size_t from, bool& inside_literal);
  // Makes the continuation hold `code`, a view of the code line or of the
  // continuation itself.
  void Keep(std::u16string_view code);

  std::u16string text_;
  std::u16string lowered_;
  std::u16string continuation_;
  bool continues_ = false;            // the last line ended in "_"
  size_t kept_searched_ = 0;          // how far the continuation was searched for a comment
  bool kept_inside_literal_ = false;  // whether that end lies inside a literal
  size_t search_from_ = 0;            // where the joined line's comment search begins
  bool inside_literal_ = false;       // whether that place lies inside a literal
  bool mapping_ = false;              // MapLines was called for this text
  int64_t line_ = 0;                  // the code line joined last
  std::vector<LineStart> pieces_;     // the lines of the continuation, in it
  std::vector<LineStart> lines_;      // the lines of the text, in it
};

inline std::u16string_view ProcedureText::Join(std::u16string_view line) {
  if (!continues_) continuation_.clear();
  search_from_ = 0;
  inside_literal_ = false;
  if (mapping_) ++line_;
  if (continuation_.empty()) return TrimBlanks(line);
  if (mapping_) pieces_.push_back({continuation_.size(), line_});
  continuation_.append(line);
  const std::u16string_view current = TrimBlanks(continuation_);  // begins where it does
  search_from_ = std::min(kept_searched_, current.size());
  inside_literal_ = kept_inside_literal_;
  return current;
}

inline size_t ProcedureText::FindCommentStart(std::u16string_view text, size_t from,
                                              bool& inside_literal) {
  for (size_t i = from; (i = FindUnit(text, i, u'"', u'\'')) < text.size(); ++i) {
    if (text[i] == u'"') {
      inside_literal = !inside_literal;
    } else if (!inside_literal) {
      return i;
    }
  }
  return std::u16string_view::npos;
}

inline bool ProcedureText::CutComment(std::u16string_view& current) {
  const size_t apostrophe = FindCommentStart(current, search_from_, inside_literal_);
  if (apostrophe == std::u16string_view::npos) return false;
  // The apostrophe stands outside literals, and so does all from the cut
  // line's end up to it: blanks only.
  current = TrimBlanks(current.substr(0, apostrophe));
  return true;
}

inline void ProcedureText::KeepIfContinued(std::u16string_view& current) {
  continues_ = !current.empty() && current.back() == u'_';
  if (!continues_) return;
  current.remove_suffix(1);
  Keep(current);
  current = {};
}

}  // namespace qorvex
