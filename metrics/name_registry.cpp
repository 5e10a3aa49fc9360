// The registry scans: registration of public names, call references, data
// accesses and the assignment test.
#include "metrics/name_registry.h"

#include <stdexcept>

#include "metrics/analysis_document.h"
#include "source/lower_case.h"
#include "source/text_primitives.h"

namespace qorvex {
namespace {

bool IsProcedureMember(const Member& m, const CodeModule& code) {
  return (m.Type == kMemberMethod || m.Type == kMemberProperty) &&
         m.CodeLocation > code.CountOfDeclarationLines();
}

bool IsDataMember(const Member& m) {
  return m.Type == kMemberVariable || m.Type == kMemberConstant;
}

std::shared_ptr<ProcNamesType> NewEntry(const std::u16string& name, int16_t module) {
  auto entry = std::make_shared<ProcNamesType>();
  entry->Name = LowerCase(name);
  entry->Module = module;
  return entry;
}

bool IsSkippedInAssignmentTest(char16_t c) {
  return c == u' ' || c == u'%' || c == u'&' || c == u'$' || c == u'@' || c == u'!' || c == u'#';
}

}  // namespace

ProcNamesType& NameRegistry::At(const RegistryList& list, int64_t k) {
  if (k < 1 || k > static_cast<int64_t>(list.size())) {
    throw std::out_of_range("subscript out of range: registry position");
  }
  return *list[static_cast<size_t>(k - 1)];
}

bool IsRegistryProcedureMember(const Member& m, const CodeModule& code) {
  return IsProcedureMember(m, code);
}
bool IsRegistryDataMember(const Member& m) { return IsDataMember(m); }
std::shared_ptr<ProcNamesType> NewRegistryEntry(const std::u16string& name, int16_t module) {
  return NewEntry(name, module);
}

VbBool IsAssignmentTarget(const std::u16string& text, int64_t before, int64_t after) {
  const auto length = static_cast<int64_t>(text.size());
  for (int64_t i = after; i <= length; ++i) {
    const char16_t c = text[static_cast<size_t>(i - 1)];
    if (c == u'=') break;
    if (!IsSkippedInAssignmentTest(c)) return kVbFalse;
  }
  for (int64_t j = before; j >= 1; --j) {
    const char16_t c = text[static_cast<size_t>(j - 1)];
    if (c == u':') return kVbTrue;
    if (!IsSkippedInAssignmentTest(c)) return kVbFalse;
  }
  return kVbTrue;
}

VbBool AnalysisDocument::isExisting(VBComponent& comp, const std::u16string& PName, int16_t typ) {
  return ToVbBool(ExistingProcedure(comp, PName, typ) != nullptr);
}

const Procedure* AnalysisDocument::ExistingProcedure(VBComponent& comp, std::u16string_view PName,
                                                     int16_t typ) {
  // The look-up that ProcCountLines makes, without raising its error for a
  // procedure that does not exist: the same answer, and no exception for
  // every property without a Let or Set.
  const Procedure* procedure = comp.CodeModule().FindProcedure(PName, static_cast<ProcKind>(typ));
  return procedure != nullptr && procedure->CountLines > 0 ? procedure : nullptr;
}

int32_t AnalysisDocument::RegisterModuleNames(VBComponent& comp, int16_t currentmodule,
                                              VbBool countIt) {
  if (comp.Type() == kResFile || comp.Type() == kRelatedDocument) return 0;
  int32_t count = 0;
  const CodeModule& code = comp.CodeModule();
  for (const Member& m : code.Members()) {
    if (IsProcedureMember(m, code)) {
      if (countIt != kVbFalse) {
        if (m.Type == kMemberMethod) {
          CheckedIncrement(count, "procedure count");
        } else {
          for (const int16_t kind : {kProcGet, kProcLet, kProcSet}) {
            if (isExisting(comp, m.Name, kind) != kVbFalse)
              CheckedIncrement(count, "procedure count");
          }
        }
      }
      if (m.Scope != kScopePrivate) registry.ProcNames.push_back(NewEntry(m.Name, currentmodule));
    } else if (IsDataMember(m) && m.Scope != kScopePrivate && comp.Type() == kStdModule) {
      registry.GlobalNames.push_back(NewEntry(m.Name, currentmodule));
    }
    DoEvents();
    if (StopRequested()) break;
  }
  return count;
}

void AnalysisDocument::CountCallReferences(const std::u16string& text, const std::u16string& PName,
                                           int16_t currentmodule, int64_t k) {
  ProcNamesType& e = NameRegistry::At(registry.ProcNames, k);
  if (e.Name == LowerCase(PName)) return;
  AddCalls(e, currentmodule, LiteralOccurrences(text, e.Name));
}

void AnalysisDocument::AddCalls(ProcNamesType& e, int16_t currentmodule,
                                std::span<const TextPos> positions) {
  // Every occurrence counts, not every distinct callee.
  for (size_t n = 0; n < positions.size(); ++n) {
    CheckedIncrement(e.used, "used (procedure fan-in)");
    CheckedIncrement(ProcStats.Calls, "Calls");
    if (e.Module > 0 && e.Module != currentmodule) Couple(currentmodule, e.Module);
  }
}

void AnalysisDocument::CountGlobalAccess(const std::u16string& text, int16_t currentmodule,
                                         int64_t k, int16_t kind) {
  ProcNamesType& e = NameRegistry::At(registry.GlobalNames, k);
  AddAccesses(text, e, currentmodule, kind, LiteralOccurrences(text, e.Name));
}

void AnalysisDocument::AddAccesses(const std::u16string& text, ProcNamesType& e,
                                   int16_t currentmodule, int16_t kind,
                                   std::span<const TextPos> positions) {
  // Each name adds at most one read and one write; a ByVal parameter is
  // never counted as written.
  bool written = kind == kNameParameter && e.isByVal != kVbFalse;
  bool read = false;
  for (const TextPos pos : positions) {
    if (IsAssignmentTarget(text, pos - 1, pos + static_cast<TextPos>(e.Name.size())) != kVbFalse) {
      if (!written) {
        written = true;
        CheckedIncrement(ProcStats.DataOut[static_cast<size_t>(kind)], "DataOut");
      }
    } else if (!read) {
      read = true;
      CheckedIncrement(ProcStats.DataIn[static_cast<size_t>(kind)], "DataIn");
    }
    // Every use of another module's global couples the two modules.
    if (kind == kNameGlobal && e.Module > 0 && e.Module != currentmodule) {
      Couple(currentmodule, e.Module);
    }
    if (!(kind == kNameGlobal || !read || !written)) return;
  }
}

std::shared_ptr<ProcNamesType> AnalysisDocument::FindProcNamesType(int16_t currentmodule,
                                                                   const std::u16string& PName) {
  for (const auto& entry : registry.ProcNames) {
    if (entry->Name == PName && entry->Module == currentmodule) return entry;
  }
  return nullptr;
}

}  // namespace qorvex
