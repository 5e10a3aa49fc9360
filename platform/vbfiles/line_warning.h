// A warning about one line of a file that was read anyway.
#pragma once

#include <cstdint>
#include <string>

namespace qorvex::vbfiles {

struct LineWarning {
  int64_t line = 0;  // 1-based; 0 for the whole file or a .vbp's CondComp value
  std::string what;
};

}  // namespace qorvex::vbfiles
