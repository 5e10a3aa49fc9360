// The parts of building the procedure text that do not run for every line.
#include "metrics/procedure_text.h"

#include <algorithm>

#include "source/lower_case.h"

namespace qorvex {

// Also switches the line mapping off, so MapLines has to be called after Clear, not before.
void ProcedureText::Clear() {
  text_.clear();
  continuation_.clear();
  continues_ = false;
  mapping_ = false;
  pieces_.clear();
  lines_.clear();
}

void ProcedureText::Keep(std::u16string_view code) {
  // `code` may be a view into the continuation itself, which is then trimmed in place. The tail
  // goes first, while the offset still holds: offset 2 and size 10 resize to 12, then drop 2.
  if (BeginsWithin(continuation_, code)) {
    const auto offset = static_cast<size_t>(code.data() - continuation_.data());
    continuation_.resize(offset + code.size());
    continuation_.erase(0, offset);
    if (mapping_) {
      // The minimum keeps the unsigned offset of the first piece from wrapping below 0.
      for (LineStart& piece : pieces_) piece.offset -= std::min(piece.offset, offset);
    }
  } else {
    continuation_.assign(code);
    if (mapping_) pieces_.assign(1, {0, line_});
  }
  // CutComment has searched all of the kept text, so the next Join resumes behind it, in the same
  // literal state.
  kept_searched_ = continuation_.size();
  kept_inside_literal_ = inside_literal_;
}

const std::u16string& ProcedureText::LowerCased() {
  LowerCaseInto(text_, lowered_);
  return lowered_;
}

void ProcedureText::MapLines(int64_t first_line) {
  mapping_ = true;
  // One less, because Join counts up before it uses the line.
  line_ = first_line - 1;
  pieces_.clear();
  lines_.clear();
}

void ProcedureText::MapAppended(std::u16string_view current) {
  const size_t begin = text_.size() + 1;  // behind the ":"
  // A logical line that continued lines make: each part on its own line.
  if (!current.empty() && !continuation_.empty() && !pieces_.empty() &&
      BeginsWithin(continuation_, current)) {
    const auto shift = static_cast<size_t>(current.data() - continuation_.data());
    for (const LineStart& piece : pieces_) {
      lines_.push_back({begin + (piece.offset - std::min(piece.offset, shift)), piece.line});
    }
    return;
  }
  lines_.push_back({begin, line_});
}

int64_t ProcedureText::LineOf(TextPos position) const {
  const auto index = static_cast<size_t>(std::max<TextPos>(position - 1, 0));
  // Finds the first part beginning behind the index; the one before it holds the position. With
  // parts at offsets 1 and 9, position 9 is index 8 and belongs to the first.
  auto after = std::upper_bound(lines_.begin(), lines_.end(), index,
                                [](size_t i, const LineStart& l) { return i < l.offset; });
  if (after == lines_.begin()) return lines_.empty() ? line_ : lines_.front().line;
  return std::prev(after)->line;
}

}  // namespace qorvex
