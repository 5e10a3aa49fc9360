// The procedure header: the Function flag, the parameter count and the
// parameters registered as names of kind 3.
#include <string_view>

#include "metrics/analysis_document.h"
#include "source/lower_case.h"
#include "source/text_primitives.h"

namespace qorvex {
namespace {

bool BeginsWith(std::u16string_view text, std::u16string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The parameter list of the header text behind its first "(": each "(" in
// the list moves the search for the closing ")" behind the ")" that follows
// it. Without a closing ")" the whole remaining header is the list.
std::u16string_view ParameterList(std::u16string_view rest) {
  if (rest.empty()) return {};
  TextPos l = 0;
  TextPos e = 1;
  for (;;) {
    l = InStr(l + 1, rest, u"(");
    if (l == 0) break;
    e = InStr(l + 1, rest, u")") + 1;
  }
  const TextPos close = InStr(e, rest, u")");
  if (close == 0) return TrimBlanks(rest);
  return TrimBlanks(rest.substr(0, static_cast<size_t>(close - 1)));
}

// What CutToken leaves as the token: the text in front of the first
// `delimiter`, or all of it.
std::u16string_view TextBefore(std::u16string_view text, char16_t delimiter) {
  return text.substr(0, text.find(delimiter));
}

// The name a parameter declaration declares, as a view of it.
std::u16string_view DeclaredName(std::u16string_view declaration, VbBool& isByVal) {
  std::u16string_view v = TrimBlanks(declaration);
  isByVal = kVbFalse;
  if (BeginsWith(v, u"Optional ")) v = TrimBlanks(v.substr(9));
  if (BeginsWith(v, u"ByVal ")) {
    v = TrimBlanks(v.substr(6));
    isByVal = kVbTrue;
  }
  if (BeginsWith(v, u"ByRef ")) v = TrimBlanks(v.substr(6));
  const size_t as = v.find(u" As ");
  if (as != std::u16string_view::npos) v = TrimBlanks(v.substr(0, as));
  v = TrimBlanks(TextBefore(v, u'='));
  v = TrimBlanks(TextBefore(v, u'('));
  if (!v.empty() && std::u16string_view(u"%&$@!#").find(v.back()) != std::u16string_view::npos) {
    v.remove_suffix(1);
  }
  return v;
}

}  // namespace

std::u16string AnalysisDocument::RemoveTypeEtc(std::u16string& p, VbBool& isByVal) {
  std::u16string rest(DeclaredName(p, isByVal));
  p = rest;
  return rest;
}

void AnalysisDocument::ParseProcedureHeader(std::u16string_view header) {
  // The header cut at its first "(" as CutToken cuts it, through views.
  const size_t open = header.find(u'(');
  const std::u16string_view head = header.substr(0, open);
  const std::u16string_view behind =
      open == std::u16string_view::npos ? std::u16string_view{} : header.substr(open + 1);
  if (InStr(1, head, u"Function ") > 0) ProcStats.DataOut[kNameParameter] = 1;
  const std::u16string_view list = ParameterList(behind);
  // Cut at each comma in turn, as CutToken does, through a view of the rest:
  // a header with many parameters is not copied once per parameter.
  std::u16string_view rest = list;
  while (!rest.empty()) {
    CheckedIncrement(ProcStats.Par, "Par");
    auto entry = std::make_shared<ProcNamesType>();
    const size_t comma = rest.find(u',');
    const std::u16string_view declaration = rest.substr(0, comma);
    rest = comma == std::u16string_view::npos ? std::u16string_view{} : rest.substr(comma + 1);
    VbBool by_val = kVbFalse;
    entry->Name = LowerCase(DeclaredName(declaration, by_val));
    rest = TrimBlanks(rest);
    entry->isByVal = by_val;
    entry->used = 0;
    registry.GlobalNames.push_back(std::move(entry));
    ++registry.ParamLast;
  }
}

}  // namespace qorvex
