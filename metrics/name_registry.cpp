// The name registry: member classification, registration of the public
// names of a component, the existence test of a procedure, the look-up of an
// entry and the assignment test of the reference scans.
#include "metrics/name_registry.h"

#include <stdexcept>

#include "source/lower_case.h"

namespace qorvex {
namespace {

// Collects a component's names into registry lists, finds entries again by position or by name and
// module, and judges whether an occurrence in text is being assigned. Names are lower-cased as
// entries are made, which the exact comparison in the search relies on. Collecting writes only to
// the lists passed in, so separate callers can each fill their own.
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
  return (m.Type == kMemberMethod || m.Type == kMemberProperty) &&
         m.CodeLocation > code.CountOfDeclarationLines();
}

bool IsRegistryDataMember(const Member& m) {
  return m.Type == kMemberVariable || m.Type == kMemberConstant;
}

std::shared_ptr<ProcNamesType> NewRegistryEntry(const std::u16string& name, int16_t module) {
  auto entry = std::make_shared<ProcNamesType>();
  entry->Name = LowerCase(name);
  entry->Module = module;
  return entry;
}

int32_t NameRegistry::CollectModuleNames(VBComponent& comp, int16_t currentmodule, VbBool countIt,
                                         RegistryList& procs, RegistryList& globals,
                                         const std::function<bool()>& poll) {
  // These component kinds leave before their code module is asked for, adding no names.
  if (comp.Type() == kResFile || comp.Type() == kRelatedDocument) return 0;
  int32_t count = 0;
  const CodeModule& code = comp.CodeModule();
  for (const Member& m : code.Members()) {
    if (IsRegistryProcedureMember(m, code)) {
      if (countIt != kVbFalse) {
        if (m.Type == kMemberMethod) {
          CheckedIncrement(count, "procedure count");
        } else {
          // A property name can stand for up to three procedures: one with Get and Let but no Set
          // adds 2 to the count, yet at most one entry to the list.
          for (const int16_t kind : {kProcGet, kProcLet, kProcSet}) {
            if (ExistingProcedure(comp, m.Name, kind) != nullptr)
              CheckedIncrement(count, "procedure count");
          }
        }
      }
      // Private procedures are counted above but not listed here.
      if (m.Scope != kScopePrivate) procs.push_back(NewRegistryEntry(m.Name, currentmodule));
    } else if (IsRegistryDataMember(m) && m.Scope != kScopePrivate && comp.Type() == kStdModule) {
      globals.push_back(NewRegistryEntry(m.Name, currentmodule));
    }
    // Polling follows the member's handling, so on a stop the count and the lists both include
    // that member.
    if (poll()) break;
  }
  return count;
}

std::shared_ptr<ProcNamesType> NameRegistry::Find(int16_t currentmodule,
                                                  const std::u16string& PName) const {
  for (const auto& entry : ProcNames) {
    if (entry->Name == PName && entry->Module == currentmodule) return entry;
  }
  return nullptr;
}

const Procedure* ExistingProcedure(VBComponent& comp, std::u16string_view PName, int16_t typ) {
  // The look-up that ProcCountLines makes, without raising its error for a
  // procedure that does not exist: the same answer, and no exception for
  // every property without a Let or Set.
  const Procedure* procedure = comp.CodeModule().FindProcedure(PName, static_cast<ProcKind>(typ));
  return procedure != nullptr && procedure->CountLines > 0 ? procedure : nullptr;
}

VbBool IsAssignmentTarget(const std::u16string& text, int64_t before, int64_t after) {
  const auto length = static_cast<int64_t>(text.size());
  // In "x = y", x has before 0 and after 2: the blank is skipped, "=" ends this loop, and nothing
  // precedes the name, so it is a target.
  for (int64_t i = after; i <= length; ++i) {
    const char16_t c = text[static_cast<size_t>(i - 1)];
    if (c == u'=') break;
    if (!IsSkippedInAssignmentTest(c)) return kVbFalse;
  }
  // The text in front separates assignment from comparison: in "If x = 1" the scan back from x
  // meets "f" and answers false.
  for (int64_t j = before; j >= 1; --j) {
    const char16_t c = text[static_cast<size_t>(j - 1)];
    if (c == u':') return kVbTrue;
    if (!IsSkippedInAssignmentTest(c)) return kVbFalse;
  }
  return kVbTrue;
}

}  // namespace qorvex
