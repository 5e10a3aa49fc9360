// One pass over a procedure text and the tables of the visible names.
#include "metrics/indexed_scanner.h"

#include "source/lower_case.h"

namespace qorvex {
void IndexedScanner::EnsureTables() {
  const uint64_t generation = registry_.generation;
  // A new generation also makes the tables below rebuild, and each rebuild puts its names back
  // into the emptied filter.
  if (filter_generation_ != generation) {
    names_filter_.Clear();
    filter_generation_ = generation;
    publics_filtered_ = false;
  }
  // Every name a table is built of goes into the filter of the index.
  auto add_to_filter = [&](const RegistryList& list, int64_t first, int64_t last) {
    for (int64_t k = first; k <= last; ++k)
      names_filter_.Add(HashName(NameRegistry::At(list, k).Name));
  };
  auto ensure = [&](NameTable& table, const RegistryList& list, int64_t first, int64_t last) {
    if (table.BuiltFor(first, last, generation)) return;
    table.Build(list, first, last, generation);
    // Names of an earlier range stay in the filter until the generation changes. They only let
    // more identifiers into the index; a missing name would lose its occurrences.
    add_to_filter(list, first, last);
  };
  const NameRegistry& r = registry_;
  ensure(private_procs_, r.ProcNames, r.PrivateProcFirst, r.PrivateProcLast);
  ensure(global_names_, r.GlobalNames, 1, r.PublicGlobalCount);
  ensure(local_names_, r.GlobalNames, r.LocalNameFirst, r.LocalNameLast);
  // Built anew, or built (or shared) before the filter was.
  if (EnsurePublicGroups() || !publics_filtered_) {
    add_to_filter(r.ProcNames, 1, r.PublicProcCount);
    publics_filtered_ = true;
  }
  // Parameters have no table whose rebuilding would add them, so their names are added on each
  // call.
  add_to_filter(r.GlobalNames, r.LocalNameLast + 1, r.ParamLast);
}

// A name that is not plain gets no occurrences here; the false flag tells Occurrences to search
// the text, whereas a plain name with none does not occur.
NameCandidate IndexedScanner::Candidate(int64_t k, const ProcNamesType& e) const {
  if (!IsPlainName(e.Name)) return {k, false, {}};
  return {k, true, identifiers_.Find(e.Name)};
}

std::span<const TextPos> IndexedScanner::Occurrences(const NameCandidate& c, const ProcNamesType& e,
                                                     const std::u16string& text) {
  if (c.plain) return c.occurrences;
  // The next such search overwrites searched_, so a caller that needs the result for longer must
  // copy it, as CountPublicCalls does.
  searched_ = LiteralOccurrences(text, e.Name);
  return searched_;
}

void IndexedScanner::CountCalls(const NameTable& table, const std::u16string& text,
                                int16_t currentmodule) {
  table.Collect(identifiers_, candidates_);
  for (const NameCandidate& c : candidates_) {
    ProcNamesType& e = NameRegistry::At(registry_.ProcNames, c.position);
    // The procedure's own name is passed over, so references to itself are not counted as calls.
    if (e.Name != own_name_) AddCalls(e, currentmodule, Occurrences(c, e, text));
  }
}

void IndexedScanner::CountAccesses(const NameTable& table, int16_t kind, const std::u16string& text,
                                   int16_t currentmodule) {
  table.Collect(identifiers_, candidates_);
  for (const NameCandidate& c : candidates_) {
    ProcNamesType& e = NameRegistry::At(registry_.GlobalNames, c.position);
    // Empty occurrences are kept out because the map below is keyed by where they begin, which
    // tells names apart only when there are some.
    if (c.plain && !c.occurrences.empty() && NeedsOnlyTheOrder(e, currentmodule, kind)) {
      // Entries of one name (`Dim a, a`) share its occurrences: they are
      // read once, not once per entry.
      auto [at, added] = access_orders_.try_emplace(c.occurrences.data());
      if (added) at->second = OrderOfAccesses(text, e.Name.size(), c.occurrences);
      AddAccesses(text, e, currentmodule, kind, c.occurrences, at->second);
    } else {
      AddAccesses(text, e, currentmodule, kind, Occurrences(c, e, text));
    }
  }
}

// The steps build on each other: the call counts compare with own_name_, and Index keeps only
// identifiers that the filter lets through, so EnsureTables must come before it.
void IndexedScanner::CountReferences(const std::u16string& text, const std::u16string& PName,
                                     int16_t currentmodule) {
  LowerCaseInto(PName, own_name_);
  EnsureTables();
  identifiers_.Index(text, &names_filter_);
  // The keys are addresses in the index, which may hold other occurrences after a new text is
  // read; an old order must not be found under them.
  access_orders_.clear();

  CountCalls(private_procs_, text, currentmodule);
  CountPublicCalls(text, currentmodule);
  CountAccesses(global_names_, kNameGlobal, text, currentmodule);
  CountAccesses(local_names_, kNameModule, text, currentmodule);
  // A procedure has few parameters: each is looked up directly.
  for (int64_t k = registry_.LocalNameLast + 1; k <= registry_.ParamLast; ++k) {
    ProcNamesType& e = NameRegistry::At(registry_.GlobalNames, k);
    AddAccesses(text, e, currentmodule, kNameParameter, Occurrences(Candidate(k, e), e, text));
  }
}

}  // namespace qorvex
