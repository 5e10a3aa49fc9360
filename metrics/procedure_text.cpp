// The parts of building the procedure text that do not run for every line.
#include "metrics/procedure_text.h"

#include "source/lower_case.h"

namespace qorvex {

void ProcedureText::Clear() {
  text_.clear();
  continuation_.clear();
  continues_ = false;
}

void ProcedureText::Keep(std::u16string_view code) {
  if (BeginsWithin(continuation_, code)) {
    const auto offset = static_cast<size_t>(code.data() - continuation_.data());
    continuation_.resize(offset + code.size());
    continuation_.erase(0, offset);
  } else {
    continuation_.assign(code);
  }
  kept_searched_ = continuation_.size();
  kept_inside_literal_ = inside_literal_;
}

const std::u16string& ProcedureText::LowerCased() {
  LowerCaseInto(text_, lowered_);
  return lowered_;
}

}  // namespace qorvex
