// Overflows of the run's 16-bit counters that know whose counter it is: a
// procedure's fan-in, or the coupling cell of two modules. The run turns them
// into a message that names the owners.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "source/checked_int.h"

namespace qorvex {

inline constexpr int64_t kCounterLimit = std::numeric_limits<int16_t>::max();

// The `used` of the procedure `name` (lower case) declared by module `module`.
class FanInOverflow : public OverflowError {
 public:
  FanInOverflow(std::u16string name, int16_t module)
      : OverflowError("used (procedure fan-in)"), name_(std::move(name)), module_(module) {}
  const std::u16string& name() const { return name_; }
  int16_t module() const { return module_; }

 private:
  std::u16string name_;
  int16_t module_;
};

// Coupling cell (from, to): references of module `from` to module `to`.
class CouplingOverflow : public OverflowError {
 public:
  CouplingOverflow(int64_t from, int64_t to)
      : OverflowError("CouplingMatrix cell"), from_(from), to_(to) {}
  int64_t from() const { return from_; }
  int64_t to() const { return to_; }

 private:
  int64_t from_;
  int64_t to_;
};

}  // namespace qorvex
