// Logical lines through views and a comment search that resumes over a
// continuation.
#include "metrics/procedure_text.h"

#include <algorithm>

#include "source/lower_case.h"
#include "source/text_primitives.h"
#include "source/unit_search.h"

namespace qorvex {
namespace {

// The first apostrophe outside string literals at or after `from`, or npos;
// `inside_literal` says whether `from` lies inside a literal, and when
// nothing is found it says so for the end of the text.
size_t FindCommentStart(std::u16string_view text, size_t from, bool& inside_literal) {
  for (size_t i = from; (i = FindUnit(text, i, u'"', u'\'')) < text.size(); ++i) {
    if (text[i] == u'"') {
      inside_literal = !inside_literal;
    } else if (!inside_literal) {
      return i;
    }
  }
  return std::u16string_view::npos;
}

}  // namespace

void ProcedureText::Clear() {
  text_.clear();
  continuation_.clear();
  continues_ = false;
}

std::u16string_view ProcedureText::Join(std::u16string_view line) {
  if (!continues_) continuation_.clear();
  search_from_ = 0;
  inside_literal_ = false;
  if (continuation_.empty()) return TrimBlanks(line);
  continuation_.append(line);
  const std::u16string_view current = TrimBlanks(continuation_);  // begins where it does
  search_from_ = std::min(kept_searched_, current.size());
  inside_literal_ = kept_inside_literal_;
  return current;
}

bool ProcedureText::CutComment(std::u16string_view& current) {
  const size_t apostrophe = FindCommentStart(current, search_from_, inside_literal_);
  if (apostrophe == std::u16string_view::npos) return false;
  // The apostrophe stands outside literals, and so does all from the cut
  // line's end up to it: blanks only.
  current = TrimBlanks(current.substr(0, apostrophe));
  return true;
}

void ProcedureText::KeepIfContinued(std::u16string_view& current) {
  continues_ = !current.empty() && current.back() == u'_';
  if (!continues_) return;
  current.remove_suffix(1);
  // `current` views a part of the code line or of the continuation itself.
  if (BeginsWithin(continuation_, current)) {
    const auto offset = static_cast<size_t>(current.data() - continuation_.data());
    continuation_.resize(offset + current.size());
    continuation_.erase(0, offset);
  } else {
    continuation_.assign(current);
  }
  kept_searched_ = continuation_.size();
  kept_inside_literal_ = inside_literal_;
  current = {};
}

const std::u16string& ProcedureText::LowerCased() {
  LowerCaseInto(text_, lowered_);
  return lowered_;
}

}  // namespace qorvex
