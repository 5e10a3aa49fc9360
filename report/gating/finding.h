// A value of the result tables above its limit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qorvex::cli {

// How a finding compares with the baseline given: none without one.
enum class BaselineMark { kNone, kNew, kWorse, kKnown };

struct Finding {
  std::string rule;          // the limit's column name: "McCabe", "module.LOC"
  std::u16string module;     // the component
  std::u16string procedure;  // as its row names it; empty for a module's finding
  int64_t value = 0;
  int64_t limit = 0;
  std::string file;          // the component's file, relative to the current folder
  std::string project_path;  // the component's file, relative to the project's folder
  int64_t line = 1;          // the procedure header's file line; 1 for a module
  bool suppressed = false;   // by a "' qorvex: ignore" comment
  int64_t row = 0;           // the row of its table
  BaselineMark mark = BaselineMark::kNone;
  int64_t baseline_value = 0;  // the baseline's value, for a worse or known one
  // What the baseline keys its row by, besides module and procedure (whose
  // name gives the kind, FindingKey): the project's name and which row of
  // that key it is.
  std::u16string project;
  int64_t occurrence = 1;
};

// Whether a finding makes the exit status 3: neither suppressed nor known
// from the baseline.
bool Fails(const Finding& finding);

}  // namespace qorvex::cli
