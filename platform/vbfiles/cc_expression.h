// Expressions of conditional compilation (#If, #ElseIf, #Const, CondComp):
// 32-bit integers and strings, with the language's operators and precedence.
// Anything that cannot be read, a division by zero or a value outside 32 bits
// gives no value, which a condition reads as 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qorvex::vbfiles {

struct CcValue {
  bool is_string = false;
  int32_t number = 0;
  std::u16string text;

  static CcValue Number(int32_t n) { return CcValue{false, n, {}}; }
  static CcValue String(std::u16string s) { return CcValue{true, 0, std::move(s)}; }
};

// Constants by name, compared without regard to case; a name never defined
// is 0.
class CcConstants {
 public:
  void Define(std::u16string_view name, CcValue value);
  CcValue Get(std::u16string_view name) const;

 private:
  std::unordered_map<std::u16string, CcValue> values_;  // by lower-cased name
};

// Bounds that keep a short line from taking the machine's stack or memory:
// nesting of parentheses, Not and unary minus together, and the length of a
// string value in code units (doubling a string 27 times would need 2 GB).
constexpr int kCcMaxNesting = 256;
constexpr size_t kCcMaxStringLength = 65536;

struct CcEvaluation {
  std::optional<CcValue> value;
  std::string limit_passed;  // the bound that made it unreadable; empty when none
};

CcEvaluation EvaluateCc(std::u16string_view text, const CcConstants& constants);
std::optional<CcValue> EvaluateCcExpression(std::u16string_view text, const CcConstants& constants);

// A condition holds when it is a number other than 0.
bool CcConditionHolds(const std::optional<CcValue>& value);

// Reads `NAME = expr`; false when there is no readable name and '='.
bool SplitCcAssignment(std::u16string_view text, std::u16string_view& name,
                       std::u16string_view& expression);

}  // namespace qorvex::vbfiles
