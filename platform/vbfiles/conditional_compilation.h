// Which branches of #If blocks are compiled. Only compiled text holds
// procedures and members: real code keeps two versions of a declaration
// under #If Win64 / #Else, and dummy ones under #If False.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vbfiles/cc_expression.h"
#include "platform/vbfiles/line_warning.h"

namespace qorvex::vbfiles {

enum class Directive { kNone, kIf, kElseIf, kElse, kEndIf, kConst };

// The directive a line of code (comment removed, trimmed) begins with.
Directive DirectiveOf(std::u16string_view code);

// The project's constants: Win16 and Win32, then the CondComp pairs. Pairs
// past a bound are skipped and told in `warnings` when given.
CcConstants ProjectConstants(std::u16string_view cond_comp,
                             std::vector<LineWarning>* warnings = nullptr);

class ConditionalCompilation {
 public:
  explicit ConditionalCompilation(CcConstants constants) : constants_(std::move(constants)) {}

  // Whether the current line is in a compiled branch.
  bool Active() const { return skipped_depth_ == 0 && (stack_.empty() || stack_.back().active); }

  // A directive's whole logical line (comments removed), read while active;
  // `line` is where it begins.
  void ApplyDirective(std::u16string_view code, int64_t line);
  // A physical line read while not active. True when it is a directive of
  // the skipped chain itself (#ElseIf, #Else, #End If): such a line holds
  // code; every other skipped line is a comment line.
  bool ReadSkippedLine(std::u16string_view code, int64_t line);

  // Directives past a bound (expressions, constants, nesting), in line order.
  const std::vector<LineWarning>& warnings() const { return warnings_; }

 private:
  struct Chain {
    bool active = false;     // the current branch is compiled
    bool any_taken = false;  // some branch of the chain was compiled
    bool else_seen = false;
  };
  bool Condition(std::u16string_view code, int64_t line);
  std::optional<CcValue> Evaluate(std::u16string_view expression, int64_t line);

  CcConstants constants_;
  std::vector<LineWarning> warnings_;
  std::vector<Chain> stack_;  // open chains within compiled text, at most kMaxIfNesting
  // #If blocks nested inside a skipped branch, or inside compiled text past
  // kMaxIfNesting (the outermost of them counted too).
  int64_t skipped_depth_ = 0;
};

}  // namespace qorvex::vbfiles
