// #If / #ElseIf / #Else / #End If chains and #Const definitions.
#include "platform/vbfiles/conditional_compilation.h"

#include <algorithm>

#include "platform/vbfiles/input_limits.h"
#include "platform/vbfiles/reading_text.h"

namespace qorvex::vbfiles {

Directive DirectiveOf(std::u16string_view code) {
  if (code.empty() || code[0] != u'#') return Directive::kNone;  // most lines
  std::u16string_view rest;
  const std::u16string_view word = FirstWord(code, &rest);
  if (word == u"#If") return Directive::kIf;
  if (word == u"#ElseIf") return Directive::kElseIf;
  if (word == u"#Else") return Directive::kElse;
  if (word == u"#Const") return Directive::kConst;
  if (word == u"#End" && FirstWord(rest) == u"If") return Directive::kEndIf;
  return Directive::kNone;
}

namespace {

std::string LimitWarningText(const std::string& limit_passed) {
  return "expression cannot be read, counted as 0: " + limit_passed;
}

}  // namespace

CcConstants ProjectConstants(std::u16string_view cond_comp, std::vector<LineWarning>* warnings) {
  CcConstants constants;
  constants.Define(u"Win16", CcValue::Number(0));
  constants.Define(u"Win32", CcValue::Number(-1));
  // Pairs are separated by every colon; each may use the pairs before it,
  // and one that cannot be read is skipped.
  size_t start = 0;
  while (start <= cond_comp.size()) {
    size_t colon = cond_comp.find(u':', start);
    if (colon == std::u16string_view::npos) colon = cond_comp.size();
    std::u16string_view name;
    std::u16string_view expression;
    if (SplitCcAssignment(cond_comp.substr(start, colon - start), name, expression)) {
      CcEvaluation evaluation = EvaluateCc(expression, constants);
      if (evaluation.value && !constants.Define(name, std::move(*evaluation.value))) {
        evaluation.limit_passed = CcConstantsTooLongText();
      }
      if (!evaluation.limit_passed.empty() && warnings != nullptr) {
        warnings->push_back({0, LimitWarningText(evaluation.limit_passed)});
      }
    }
    start = colon + 1;
  }
  return constants;
}

std::optional<CcValue> ConditionalCompilation::Evaluate(std::u16string_view expression,
                                                        int64_t line) {
  CcEvaluation evaluation = EvaluateCc(expression, constants_);
  if (!evaluation.limit_passed.empty()) {
    warnings_.push_back({line, LimitWarningText(evaluation.limit_passed)});
  }
  return std::move(evaluation.value);
}

bool ConditionalCompilation::Condition(std::u16string_view code, int64_t line) {
  std::u16string_view rest;
  FirstWord(TrimBlanksAndTabs(code), &rest);
  // `Then` must be the last token; without it the condition is 0.
  constexpr std::u16string_view kThen = u"Then";
  if (rest.size() < kThen.size() || rest.substr(rest.size() - kThen.size()) != kThen) return false;
  const std::u16string_view condition = rest.substr(0, rest.size() - kThen.size());
  // "Then" is a token of its own unless it ends a longer name or stands
  // inside a string literal that is still open (an odd number of quotes
  // before it); behind a closing quote or a type character it is one.
  if (!condition.empty() && IsIdentifierPart(condition.back())) return false;
  if (std::count(condition.begin(), condition.end(), u'"') % 2 != 0) return false;
  return CcConditionHolds(Evaluate(condition, line));
}

void ConditionalCompilation::ApplyDirective(std::u16string_view code, int64_t line) {
  code = TrimBlanksAndTabs(code);
  switch (DirectiveOf(code)) {
    case Directive::kIf: {
      if (stack_.size() >= kMaxIfNesting) {
        // Read as a block nested in one not compiled: only its nesting counts.
        warnings_.push_back({line, "#If nested deeper than " + std::to_string(kMaxIfNesting) +
                                       " levels: the block is not compiled"});
        skipped_depth_ = 1;
        break;
      }
      const bool holds = Condition(code, line);
      stack_.push_back(Chain{holds, holds, false});
      break;
    }
    case Directive::kElseIf:
    case Directive::kElse:
      // Ends the compiled branch; a stray one without a chain is ignored.
      if (!stack_.empty()) {
        stack_.back().active = false;
        if (DirectiveOf(code) == Directive::kElse) stack_.back().else_seen = true;
      }
      break;
    case Directive::kEndIf:
      if (!stack_.empty()) stack_.pop_back();
      break;
    case Directive::kConst: {
      std::u16string_view rest;
      FirstWord(code, &rest);
      std::u16string_view name;
      std::u16string_view expression;
      if (SplitCcAssignment(rest, name, expression)) {
        std::optional<CcValue> value = Evaluate(expression, line);
        if (!constants_.Define(name, value ? std::move(*value) : CcValue::Number(0))) {
          warnings_.push_back({line, LimitWarningText(CcConstantsTooLongText())});
        }
      }
      break;
    }
    case Directive::kNone:
      break;
  }
}

bool ConditionalCompilation::ReadSkippedLine(std::u16string_view code, int64_t line) {
  code = TrimBlanksAndTabs(code);
  const Directive directive = DirectiveOf(code);
  // Nested blocks inside a skipped branch only keep count.
  if (directive == Directive::kIf) {
    ++skipped_depth_;
    return false;
  }
  if (skipped_depth_ > 0) {
    if (directive == Directive::kEndIf) --skipped_depth_;
    return false;
  }
  Chain& chain = stack_.back();
  switch (directive) {
    case Directive::kEndIf:
      stack_.pop_back();
      return true;
    case Directive::kElseIf:
      if (!chain.any_taken && !chain.else_seen && Condition(code, line)) {
        chain.active = chain.any_taken = true;
      }
      return true;
    case Directive::kElse:
      // A second #Else in a chain is never taken.
      if (!chain.else_seen && !chain.any_taken) chain.active = chain.any_taken = true;
      chain.else_seen = true;
      return true;
    default:
      return false;
  }
}

}  // namespace qorvex::vbfiles
