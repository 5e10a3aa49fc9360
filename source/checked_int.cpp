// Error type of the checked arithmetic.
#include "source/checked_int.h"

namespace qorvex {

OverflowError::OverflowError(std::string_view what_value)
    : std::overflow_error("overflow of " + std::string(what_value)),
      value_name_(what_value) {}

}  // namespace qorvex
