// The SARIF validator code scanning uses, `@microsoft/sarif-multitool` from
// npm (tools/install_sarif_validator.sh puts it in .tools/), run on a log
// with GitHub's rules and SARIF's own.
#pragma once

#include <string>

namespace qorvex::testing {

class SarifValidator {
 public:
  // The validator of $QORVEX_SARIF_MULTITOOL, else the one the install
  // script put in the source tree.
  SarifValidator();

  bool Usable() const { return why_not_.empty(); }
  // Why it cannot run, for the test's skip.
  const std::string& WhyNot() const { return why_not_; }

  // The errors it reports on the log at `path`, one a line as
  // "RULE: message arguments"; empty when there are none. Warnings and notes
  // are left out: code scanning takes a log that has them.
  std::string Errors(const std::string& path) const;

 private:
  std::string tool_;
  std::string why_not_;
};

}  // namespace qorvex::testing
