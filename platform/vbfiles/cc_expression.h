// Expressions of conditional compilation (#If, #ElseIf, #Const, CondComp):
// 32-bit integers and strings, with the language's operators and precedence.
// Anything that cannot be read, a division by zero or a value outside 32 bits
// gives no value, which a condition reads as 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qorvex::vbfiles {

// A number or a string. Copies of a string share its text, so that naming a
// constant costs nothing however long its value is.
struct CcValue {
  bool is_string = false;
  int32_t number = 0;

  static CcValue Number(int32_t n) { return CcValue{false, n, nullptr}; }
  static CcValue String(std::u16string s) {
    return CcValue{true, 0, std::make_shared<const std::u16string>(std::move(s))};
  }
  const std::u16string& Text() const;
  size_t TextLength() const { return text_ ? text_->size() : 0; }

  std::shared_ptr<const std::u16string> text_;  // null for a number
};

// Constants by name, compared without regard to case; a name never defined
// is 0.
class CcConstants {
 public:
  // False, defining the name as 0, when the strings of all constants
  // together would be longer than kCcMaxConstantsText.
  bool Define(std::u16string_view name, CcValue value);
  CcValue Get(std::u16string_view name) const;

 private:
  std::unordered_map<std::u16string, CcValue> values_;  // by lower-cased name
  size_t text_length_ = 0;                              // of all string values
};

// Bounds that keep a short line from taking the machine's stack or memory:
// nesting of parentheses, Not and unary minus together, and the length of a
// string value in code units (doubling a string 27 times would need 2 GB).
constexpr int kCcMaxNesting = 256;
constexpr size_t kCcMaxStringLength = 65536;
// The code units that the string constants of a module (its project's
// CondComp constants included) hold together: a few lines that each join
// a long string to something new would otherwise hold megabytes.
constexpr size_t kCcMaxConstantsText = 4 * kCcMaxStringLength;

// The warning text of a string past kCcMaxStringLength, and of constants
// past kCcMaxConstantsText.
std::string CcStringTooLongText();
std::string CcConstantsTooLongText();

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
