// Checked integer arithmetic for the counters whose width users can observe:
// 16-bit use counts, coupling cells and Booleans, 32-bit metric counters.
// An overflow raises OverflowError naming the value; nothing ever wraps.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace qorvex {

class OverflowError : public std::overflow_error {
 public:
  explicit OverflowError(std::string_view what_value);
  const std::string& value_name() const { return value_name_; }

 private:
  std::string value_name_;
};

// A 16-bit Boolean as the add-in observes it: True is -1, False is 0, and any
// value other than 0 counts as set.
using VbBool = int16_t;
inline constexpr VbBool kVbTrue = -1;
inline constexpr VbBool kVbFalse = 0;
inline constexpr VbBool ToVbBool(bool b) { return b ? kVbTrue : kVbFalse; }

// Converts v to T, raising OverflowError when it does not fit.
template <class T, class U>
T CheckedCast(U v, std::string_view what) {
  if constexpr (std::is_integral_v<U>) {
    if (!std::in_range<T>(v)) throw OverflowError(what);
  } else {
    // Floating point: NaN fails both comparisons and is refused too.
    if (!(v >= static_cast<U>(std::numeric_limits<T>::min()) &&
          v <= static_cast<U>(std::numeric_limits<T>::max()))) {
      throw OverflowError(what);
    }
  }
  return static_cast<T>(v);
}

template <class T>
T CheckedAdd(T a, T b, std::string_view what) {
  T result;
  if (__builtin_add_overflow(a, b, &result)) throw OverflowError(what);
  return result;
}

template <class T>
T CheckedSub(T a, T b, std::string_view what) {
  T result;
  if (__builtin_sub_overflow(a, b, &result)) throw OverflowError(what);
  return result;
}

template <class T>
T CheckedMul(T a, T b, std::string_view what) {
  T result;
  if (__builtin_mul_overflow(a, b, &result)) throw OverflowError(what);
  return result;
}

// Adds one to a counter in place.
template <class T>
void CheckedIncrement(T& counter, std::string_view what) {
  counter = CheckedAdd<T>(counter, T{1}, what);
}

}  // namespace qorvex
