// Tokenizer and recursive-descent evaluator of conditional compilation
// expressions. Precedence, from highest: ^, unary -, * /, \, Mod, + -, &,
// comparisons, Not, And, Or, Xor, Eqv, Imp.
#include "platform/vbfiles/cc_expression.h"

#include <vector>

#include "platform/vbfiles/reading_text.h"
#include "source/lower_case.h"

namespace qorvex::vbfiles {
namespace {

// Evaluates a conditional compilation expression in two passes: the text becomes a list of tokens,
// then a recursive-descent parser computes the value as it reads, without building a tree. Each
// precedence level is a method that calls the next tighter level for its operands. An empty result
// means the expression cannot be read, and it is passed up through the levels. When a length or
// nesting bound was the cause, a message is kept beside it for EvaluateCc to hand out. Constants
// come from a table that folds names to lower case and bounds the text of their strings together.
constexpr int64_t kMin = INT32_MIN;
constexpr int64_t kMax = INT32_MAX;

struct Token {
  enum Kind { kNumber, kString, kName, kSymbol } kind;
  std::u16string text;  // name, symbol, or string contents
  int32_t number = 0;
};

// Splits the text into tokens; false when something cannot be read, with
// `limit_passed` set when that is a literal past the length bound.
bool Tokenize(std::u16string_view s, std::vector<Token>& tokens, std::string& limit_passed) {
  size_t i = 0;
  // Gives -1 for anything that is no digit of the base, which ends the literal. "&O18" therefore
  // becomes the numbers 1 and 8, and ParseAll rejects the one left over.
  const auto digit_value = [](char16_t c, int base) -> int {
    int v = -1;
    if (c >= u'0' && c <= u'9') v = c - u'0';
    if (c >= u'a' && c <= u'f') v = c - u'a' + 10;
    if (c >= u'A' && c <= u'F') v = c - u'A' + 10;
    return v < base ? v : -1;
  };
  // Takes at most one character and does not change the value. In "1&" the "&" belongs to the
  // number, so joining two numbers needs a blank before the operator: "1 & 2".
  const auto skip_type_character = [&] {
    if (i < s.size() &&
        (s[i] == u'%' || s[i] == u'&' || s[i] == u'!' || s[i] == u'#' || s[i] == u'@')) {
      ++i;
    }
  };
  while (i < s.size()) {
    const char16_t c = s[i];
    if (IsBlankOrTab(c)) {
      ++i;
    } else if (c >= u'0' && c <= u'9') {
      int64_t v = 0;
      while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
        v = v * 10 + (s[i] - u'0');
        // Tested after each digit, so `v` cannot overflow however long the literal is. 2147483648
        // is refused even behind a minus sign, because the sign is a token of its own; &H80000000
        // gives the lowest number.
        if (v > kMax) return false;
        ++i;
      }
      if (i < s.size() && s[i] == u'.') return false;  // no decimal point
      skip_type_character();
      tokens.push_back({Token::kNumber, {}, static_cast<int32_t>(v)});
    } else if (c == u'&' && i + 1 < s.size() &&
               (s[i + 1] == u'H' || s[i + 1] == u'h' || s[i + 1] == u'O' || s[i + 1] == u'o')) {
      // An "&" directly before H or O starts a literal, so this branch has to come ahead of the
      // one for single symbols, which would take it as the joining operator.
      const int base = (s[i + 1] == u'H' || s[i + 1] == u'h') ? 16 : 8;
      i += 2;
      int64_t v = 0;
      size_t digits = 0;
      for (int d; i < s.size() && (d = digit_value(s[i], base)) >= 0; ++i, ++digits) {
        v = v * base + d;
        if (v > 0xFFFFFFFFLL) return false;
      }
      if (digits == 0) return false;
      skip_type_character();
      // 32-bit two's complement: &HFFFFFFFF is -1.
      tokens.push_back({Token::kNumber, {}, static_cast<int32_t>(static_cast<uint32_t>(v))});
    } else if (c == u'"') {
      std::u16string text;
      ++i;
      for (;;) {
        if (i >= s.size()) return false;
        if (s[i] == u'"') {
          // A doubled quote stands for one quote in the string and does not end it. The length
          // bound below thus counts it once.
          if (i + 1 < s.size() && s[i + 1] == u'"') {
            text += u'"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        text += s[i++];
      }
      if (text.size() > kCcMaxStringLength) {
        limit_passed = CcStringTooLongText();
        return false;
      }
      tokens.push_back({Token::kString, std::move(text), 0});
    } else if (IsLetter(c)) {
      const size_t n = IdentifierLength(s.substr(i));
      tokens.push_back({Token::kName, std::u16string(s.substr(i, n)), 0});
      i += n;
    } else if ((c == u'<' || c == u'>') && i + 1 < s.size() &&
               (s[i + 1] == u'=' || (c == u'<' && s[i + 1] == u'>'))) {
      // Tried before the single symbols so that "<=" arrives as one token; Comparison looks for it
      // in that form.
      tokens.push_back({Token::kSymbol, std::u16string(s.substr(i, 2)), 0});
      i += 2;
    } else if (std::u16string_view(u"^-*/\\+&=<>()").find(c) != std::u16string_view::npos) {
      tokens.push_back({Token::kSymbol, std::u16string(1, c), 0});
      ++i;
    } else {
      return false;
    }
  }
  return true;
}

using Result = std::optional<CcValue>;

// Operators compute in 64 bits and pass the result through here, so a value outside 32 bits makes
// the expression unreadable and does not wrap around.
Result Checked(int64_t v) {
  if (v < kMin || v > kMax) return std::nullopt;
  return CcValue::Number(static_cast<int32_t>(v));
}

// Quotient rounded to a whole number, halves to even.
Result RoundedQuotient(int64_t a, int64_t b) {
  if (b == 0) return std::nullopt;
  int64_t q = a / b;
  const int64_t r = a % b;
  const int64_t twice = 2 * (r < 0 ? -r : r);
  const int64_t abs_b = b < 0 ? -b : b;
  const bool negative = (a < 0) != (b < 0);
  // The division cut toward zero, so rounding moves away from zero. 7 / 2 has q = 3 and twice = 2,
  // a tie with an odd q, and gives 4; 5 / 2 is a tie with an even q and stays 2; -7 / 2 gives -4.
  if (twice > abs_b || (twice == abs_b && q % 2 != 0)) q += negative ? -1 : 1;
  return Checked(q);
}

// A negative exponent computes the positive power first and then rounds its reciprocal: 2 ^ -1 is
// 1 / 2, a tie that goes to 0. 0 ^ 0 is 1, while 0 ^ -1 divides by zero and has no result.
Result Power(int64_t base, int64_t exponent) {
  const bool negative = exponent < 0;
  uint64_t n = static_cast<uint64_t>(negative ? -exponent : exponent);
  int64_t result = 1;
  // The bases 0, 1 and -1 stay in range for any exponent, so they are answered directly; in the
  // loop below they could run through some two billion rounds.
  if (base == 0 || base == 1) {
    result = (n == 0) ? 1 : base;
  } else if (base == -1) {
    result = (n % 2 == 0) ? 1 : -1;
  } else {
    // |base| >= 2: anything past 31 factors is out of range anyway.
    if (n > 32) return std::nullopt;
    for (uint64_t k = 0; k < n; ++k) {
      result *= base;
      if (result < kMin || result > kMax) return std::nullopt;
    }
  }
  if (negative) return RoundedQuotient(1, result);
  return Checked(result);
}

// Works for one expression: pos_ only moves forward, and the tokens and constants are held by
// reference, so both must outlive the parser.
class Parser {
 public:
  Parser(const std::vector<Token>& tokens, const CcConstants& constants)
      : tokens_(tokens), constants_(constants) {}

  Result ParseAll() {
    Result r = Imp();
    // Tokens left over, as in "1 2", mean that the text was not one whole expression.
    if (pos_ != tokens_.size()) return std::nullopt;
    return r;
  }

  const std::string& limit_passed() const { return limit_passed_; }

 private:
  // One level deeper for a parenthesis, a Not or a unary minus; the count
  // bounds the recursion, so no line can exhaust the stack.
  class Nested {
   public:
    // Only the first message is kept. The object must be a named local that lives through the
    // recursive call, and the caller must test Allowed before it descends.
    explicit Nested(Parser& parser) : parser_(parser) {
      if (++parser_.depth_ > kCcMaxNesting && parser_.limit_passed_.empty()) {
        parser_.limit_passed_ = "nested deeper than " + std::to_string(kCcMaxNesting) + " levels";
      }
    }
    // Runs on a refused level as well, matching the increment made there.
    ~Nested() { --parser_.depth_; }
    bool Allowed() const { return parser_.depth_ <= kCcMaxNesting; }

   private:
    Parser& parser_;
  };

  // A joined string, or nothing past the length bound.
  Result Joined(const std::u16string& a, const std::u16string& b) {
    // Checked before joining, so the oversized string is never built.
    if (a.size() + b.size() > kCcMaxStringLength) {
      if (limit_passed_.empty()) limit_passed_ = CcStringTooLongText();
      return std::nullopt;
    }
    return CcValue::String(a + b);
  }

  // Compares exactly, so an operator word counts only in this capitalization, unlike constant
  // names, which are looked up in lower case.
  bool IsWord(std::u16string_view word) const {
    return pos_ < tokens_.size() && tokens_[pos_].kind == Token::kName &&
           tokens_[pos_].text == word;
  }
  bool IsSymbol(std::u16string_view symbol) const {
    return pos_ < tokens_.size() && tokens_[pos_].kind == Token::kSymbol &&
           tokens_[pos_].text == symbol;
  }

  // Bitwise operators on numbers; a string there cannot be read.
  template <class Next, class Op>
  Result Logical(std::u16string_view word, Next next, Op op) {
    Result left = (this->*next)();
    while (left && IsWord(word)) {
      ++pos_;
      Result right = (this->*next)();
      if (!right || left->is_string || right->is_string) return std::nullopt;
      left = CcValue::Number(op(left->number, right->number));
    }
    return left;
  }

  Result Imp() {
    return Logical(u"Imp", &Parser::Eqv, [](int32_t a, int32_t b) { return ~a | b; });
  }
  Result Eqv() {
    return Logical(u"Eqv", &Parser::Xor, [](int32_t a, int32_t b) { return ~(a ^ b); });
  }
  Result Xor() {
    return Logical(u"Xor", &Parser::Or, [](int32_t a, int32_t b) { return a ^ b; });
  }
  Result Or() {
    return Logical(u"Or", &Parser::And, [](int32_t a, int32_t b) { return a | b; });
  }
  Result And() {
    return Logical(u"And", &Parser::Not, [](int32_t a, int32_t b) { return a & b; });
  }

  // Calls itself for the operand, so "Not Not x" works and a comparison binds tighter: "Not a = b"
  // negates the whole comparison. The operation is bitwise: Not -1 is 0, but Not 1 is -2, which
  // still counts as true.
  Result Not() {
    if (!IsWord(u"Not")) return Comparison();
    ++pos_;
    const Nested nested(*this);
    if (!nested.Allowed()) return std::nullopt;
    Result operand = Not();
    if (!operand || operand->is_string) return std::nullopt;
    return CcValue::Number(~operand->number);
  }

  // Comparisons chain from the left, with -1 for true and 0 for false. "3 > 2 > 1" becomes -1 > 1
  // and gives 0. A string compared with a number has no result.
  Result Comparison() {
    Result left = Concatenation();
    for (;;) {
      if (!left) return left;
      std::u16string_view op;
      for (std::u16string_view candidate : {u"=", u"<>", u"<", u">", u"<=", u">="}) {
        // A symbol token is compared as a whole, so at most one candidate matches and "<" is not
        // found inside "<=".
        if (IsSymbol(candidate)) op = candidate;
      }
      if (op.empty()) return left;
      ++pos_;
      Result right = Concatenation();
      if (!right || left->is_string != right->is_string) return std::nullopt;
      int compare = 0;
      if (left->is_string) {
        // Code unit by code unit.
        compare = left->Text().compare(right->Text());
      } else {
        compare = left->number < right->number ? -1 : (left->number > right->number ? 1 : 0);
      }
      bool holds = false;
      if (op == u"=") holds = compare == 0;
      if (op == u"<>") holds = compare != 0;
      if (op == u"<") holds = compare < 0;
      if (op == u">") holds = compare > 0;
      if (op == u"<=") holds = compare <= 0;
      if (op == u">=") holds = compare >= 0;
      left = CcValue::Number(holds ? -1 : 0);
    }
  }

  static std::u16string AsText(const CcValue& v) {
    if (v.is_string) return v.Text();
    const std::string digits = std::to_string(v.number);
    return std::u16string(digits.begin(), digits.end());
  }

  // Numbers are turned into decimal text first, so 1 & 2 is the string "12", not a number.
  Result Concatenation() {
    Result left = Additive();
    while (left && IsSymbol(u"&")) {
      ++pos_;
      Result right = Additive();
      if (!right) return std::nullopt;
      left = Joined(AsText(*left), AsText(*right));
    }
    return left;
  }

  Result Additive() {
    Result left = Modulo();
    while (left && (IsSymbol(u"+") || IsSymbol(u"-"))) {
      const bool plus = IsSymbol(u"+");
      ++pos_;
      Result right = Modulo();
      if (!right) return std::nullopt;
      // "+" joins only when both sides are strings; a string with a number has no result, where
      // "&" would join them.
      if (plus && left->is_string && right->is_string) {
        left = Joined(left->Text(), right->Text());
        continue;
      }
      if (left->is_string || right->is_string) return std::nullopt;
      const int64_t a = left->number;
      const int64_t b = right->number;
      // Every step is checked, not just the final sum: 2147483647 + 1 - 1 has no result.
      left = Checked(plus ? a + b : a - b);
    }
    return left;
  }

  // Number operands of the operators below; strings cannot be read there.
  template <class Next, class Op>
  Result Arithmetic(Next next, std::initializer_list<std::u16string_view> symbols, Op op,
                    bool word = false) {
    // Reads one operand, then folds further ones in from the left, so 20 / 5 / 2 is 4 / 2 = 2.
    // `op` may return nothing, and the loop then ends at its next turn.
    Result left = (this->*next)();
    for (;;) {
      if (!left) return left;
      std::u16string_view found;
      for (std::u16string_view s : symbols) {
        if (word ? IsWord(s) : IsSymbol(s)) found = s;
      }
      if (found.empty()) return left;
      ++pos_;
      Result right = (this->*next)();
      if (!right || left->is_string || right->is_string) return std::nullopt;
      left = op(found, left->number, right->number);
    }
  }

  Result Modulo() {
    return Arithmetic(
        &Parser::IntegerDivision, {u"Mod"},
        [](std::u16string_view, int64_t a, int64_t b) -> Result {
          if (b == 0) return std::nullopt;
          // -7 Mod 3 is -1, and 7 Mod -3 is 1.
          return Checked(a % b);  // sign of the dividend
        },
        true);
  }
  Result IntegerDivision() {
    return Arithmetic(&Parser::Multiplicative, {u"\\"},
                      [](std::u16string_view, int64_t a, int64_t b) -> Result {
                        if (b == 0) return std::nullopt;
                        return Checked(a / b);  // toward zero
                      });
  }
  Result Multiplicative() {
    return Arithmetic(&Parser::Negation, {u"*", u"/"},
                      [](std::u16string_view op, int64_t a, int64_t b) -> Result {
                        // The product of two 32-bit numbers fits in 64 bits, so the range check
                        // sees the true value.
                        if (op == u"*") return Checked(a * b);
                        return RoundedQuotient(a, b);
                      });
  }

  // Binds looser than "^", so -2 ^ 2 is -(2 ^ 2) = -4.
  Result Negation() {
    if (!IsSymbol(u"-")) return Exponentiation();
    ++pos_;
    const Nested nested(*this);
    if (!nested.Allowed()) return std::nullopt;
    Result operand = Negation();
    if (!operand || operand->is_string) return std::nullopt;
    // Widened before negating, because the lowest 32-bit number has no positive counterpart;
    // Checked then refuses it.
    return Checked(-static_cast<int64_t>(operand->number));
  }

  // The exponent may carry its own unary minus (2 ^ -1).
  Result Exponent() {
    if (!IsSymbol(u"-")) return Atom();
    ++pos_;
    const Nested nested(*this);
    if (!nested.Allowed()) return std::nullopt;
    Result operand = Exponent();
    if (!operand || operand->is_string) return std::nullopt;
    return Checked(-static_cast<int64_t>(operand->number));
  }

  Result Exponentiation() {
    Result left = Atom();
    // 2 ^ 3 ^ 2 is 8 ^ 2 = 64. The right side goes through Exponent, which does not take a further
    // "^", and that leaves it to this loop.
    while (left && IsSymbol(u"^")) {  // left-associative
      ++pos_;
      Result right = Exponent();
      if (!right || left->is_string || right->is_string) return std::nullopt;
      left = Power(left->number, right->number);
    }
    return left;
  }

  // Reads a literal, a parenthesis, True, False or a constant. An empty expression or a missing
  // operand ends here with no result.
  Result Atom() {
    if (pos_ >= tokens_.size()) return std::nullopt;
    const Token& t = tokens_[pos_];
    if (t.kind == Token::kNumber) {
      ++pos_;
      return CcValue::Number(t.number);
    }
    if (t.kind == Token::kString) {
      ++pos_;
      return CcValue::String(t.text);
    }
    if (t.kind == Token::kSymbol) {
      if (t.text != u"(") return std::nullopt;
      ++pos_;
      const Nested nested(*this);
      if (!nested.Allowed()) return std::nullopt;
      // Starts again at the loosest level, so any operator may stand inside the parentheses.
      Result inner = Imp();
      if (!inner || !IsSymbol(u")")) return std::nullopt;
      ++pos_;
      return inner;
    }
    if (t.text == u"True") {
      ++pos_;
      return CcValue::Number(-1);
    }
    if (t.text == u"False") {
      ++pos_;
      return CcValue::Number(0);
    }
    for (std::u16string_view keyword :
         {u"Not", u"And", u"Or", u"Xor", u"Eqv", u"Imp", u"Mod", u"Then"}) {
      // An operator word where an operand belongs is an error; without this it would be looked up
      // as a constant and read as 0.
      if (t.text == keyword) return std::nullopt;
    }
    ++pos_;
    if (IsSymbol(u"(")) return std::nullopt;  // a function call such as CLng(...)
    return constants_.Get(t.text);
  }

  const std::vector<Token>& tokens_;
  const CcConstants& constants_;
  size_t pos_ = 0;
  int depth_ = 0;
  std::string limit_passed_;
};

}  // namespace

std::string CcStringTooLongText() {
  return "a string longer than " + std::to_string(kCcMaxStringLength) + " characters";
}

std::string CcConstantsTooLongText() {
  return "constants holding more than " + std::to_string(kCcMaxConstantsText) +
         " characters of strings together";
}

// Returns a reference, so a value without text needs an empty string that outlives the call.
const std::u16string& CcValue::Text() const {
  static const std::u16string kNone;
  return text_ ? *text_ : kNone;
}

// text_length_ is kept as the sum of the lengths of the stored strings. The old value's share is
// taken off first, so replacing 300 characters with 200 lowers the sum by 100. A string that does
// not fit leaves the constant defined as 0, and false tells the caller.
bool CcConstants::Define(std::u16string_view name, CcValue value) {
  CcValue& slot = values_[LowerCase(name)];
  const size_t others = text_length_ - slot.TextLength();
  const bool fits = value.TextLength() <= kCcMaxConstantsText - others;
  slot = fits ? std::move(value) : CcValue::Number(0);
  text_length_ = others + slot.TextLength();
  return fits;
}

CcValue CcConstants::Get(std::u16string_view name) const {
  const auto it = values_.find(LowerCase(name));
  // An unknown name reads as 0, so a condition on an undefined constant does not hold.
  return it == values_.end() ? CcValue::Number(0) : it->second;
}

CcEvaluation EvaluateCc(std::u16string_view text, const CcConstants& constants) {
  std::vector<Token> tokens;
  std::string limit_passed;
  if (!Tokenize(text, tokens, limit_passed)) return {std::nullopt, limit_passed};
  Parser parser(tokens, constants);
  Result value = parser.ParseAll();
  // The message tells a passed bound from other unreadable text, for which it stays empty.
  if (!parser.limit_passed().empty()) return {std::nullopt, parser.limit_passed()};
  return {std::move(value), {}};
}

std::optional<CcValue> EvaluateCcExpression(std::u16string_view text,
                                            const CcConstants& constants) {
  return EvaluateCc(text, constants).value;
}

// No value and a string both count as false; any number but 0 counts as true.
bool CcConditionHolds(const std::optional<CcValue>& value) {
  return value && !value->is_string && value->number != 0;
}

// Both results are views into `text`, and they are left alone when false is returned. Only the
// first "=" separates: "A = B = 1" gives the name "A" and the expression " B = 1", a comparison
// whose leading blank Tokenize skips.
bool SplitCcAssignment(std::u16string_view text, std::u16string_view& name,
                       std::u16string_view& expression) {
  const std::u16string_view t = TrimBlanksAndTabs(text);
  const size_t n = IdentifierLength(t);
  if (n == 0) return false;
  const std::u16string_view rest = TrimBlanksAndTabs(t.substr(n));
  if (rest.empty() || rest[0] != u'=') return false;
  name = t.substr(0, n);
  expression = rest.substr(1);
  return true;
}

}  // namespace qorvex::vbfiles
