// The name registry: procedures in ProcNames; variables, constants and the
// parameters of the procedure being measured in GlobalNames. Entries are
// addressed by 1-based position; the range fields mark which positions
// belong to which scope while a module and a procedure are measured.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "source/checked_int.h"

namespace qorvex {

class ProcNamesType {
 public:
  std::u16string Name;   // lower case
  int16_t Module = 0;    // module index of the declaring component; 0 for parameters
  int16_t used = 0;      // references found so far in the run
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

  // Entry k (1-based); a position outside the collection is an error.
  static ProcNamesType& At(const RegistryList& list, int64_t k);
};

// Name kinds, indexing DataIn and DataOut.
enum : int16_t { kNameGlobal = 1, kNameModule = 2, kNameParameter = 3 };

}  // namespace qorvex
