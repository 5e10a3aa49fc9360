// The name registry: procedures in ProcNames; variables, constants and the
// parameters of the procedure being measured in GlobalNames. Entries are
// addressed by 1-based position; the range fields mark which positions
// belong to which scope while a module and a procedure are measured.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "source/checked_int.h"
#include "source/object_model.h"

namespace qorvex {

class ProcNamesType {
 public:
  std::u16string Name;  // lower case
  int16_t Module = 0;   // module index of the declaring component; 0 for parameters
  int16_t used = 0;     // references found so far in the run
  VbBool isByVal = kVbFalse;
};

using RegistryList = std::vector<std::shared_ptr<ProcNamesType>>;

struct NameRegistry {
  RegistryList ProcNames;
  RegistryList GlobalNames;
  int64_t PublicProcCount = 0;
  int64_t PrivateProcFirst = 0;
  int64_t PrivateProcLast = 0;
  int64_t PublicGlobalCount = 0;
  int64_t LocalNameFirst = 0;
  int64_t LocalNameLast = 0;
  int64_t ParamLast = 0;
  // Raised whenever the collections are emptied, so that tables built over
  // their positions know they are stale.
  uint64_t generation = 0;

  // Entry k (1-based); a position outside the collection is an error.
  static ProcNamesType& At(const RegistryList& list, int64_t k);

  // Step 1 of a run for one component: appends its non-private procedures
  // to ProcNames and, for a standard module, its non-private variables and
  // constants to GlobalNames. With `countIt`, answers how many procedures
  // the module analysis will measure in it (each procedure of a property
  // counts), otherwise 0. After every member `poll` lets pending events run
  // and answers whether the run stops; then the count so far is returned.
  int32_t RegisterModuleNames(VBComponent& comp, int16_t currentmodule, VbBool countIt,
                              const std::function<bool()>& poll) {
    return CollectModuleNames(comp, currentmodule, countIt, ProcNames, GlobalNames, poll);
  }
  // The same into the lists given: modules registered on several threads
  // each into their own, to be appended in module order.
  static int32_t CollectModuleNames(VBComponent& comp, int16_t currentmodule, VbBool countIt,
                                    RegistryList& procs, RegistryList& globals,
                                    const std::function<bool()>& poll);
  // The first ProcNames entry of `PName` (already lower-cased) declared by
  // module `currentmodule`, or null (FindProcNamesType).
  std::shared_ptr<ProcNamesType> Find(int16_t currentmodule, const std::u16string& PName) const;
};

// Name kinds, indexing DataIn and DataOut.
enum : int16_t { kNameGlobal = 1, kNameModule = 2, kNameParameter = 3 };

// Member classification: a procedure member is a method or property located
// behind the declaration section; a data member a variable or constant.
bool IsRegistryProcedureMember(const Member& m, const CodeModule& code);
bool IsRegistryDataMember(const Member& m);
// A new entry: the name lower-cased, the module index, used 0.
std::shared_ptr<ProcNamesType> NewRegistryEntry(const std::u16string& name, int16_t module);

// The procedure of that name and kind when the component holds one with
// lines, otherwise null: what isExisting answers, and the look-up behind
// ProcCountLines, ProcStartLine and ProcBodyLine.
const Procedure* ExistingProcedure(VBComponent& comp, std::u16string_view PName, int16_t typ);

// Whether the occurrence between the positions `before` and `after` (1-based)
// is the target of an assignment: apart from blanks and type characters,
// followed by "=" or the end and preceded by ":" or the start.
VbBool IsAssignmentTarget(const std::u16string& text, int64_t before, int64_t after);

}  // namespace qorvex
