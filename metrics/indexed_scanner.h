// The scanner a run uses: the same counts, in the same order, as the literal
// scans, with each procedure text read once.
//
// - The identifiers of a text are collected in one pass (IdentifierIndex),
//   only those that some registered name might match (a NameFilter of every
//   name of the tables); the visible names are kept in a hash table per
//   scope (NameTable), rebuilt only when the registry or the ranges change.
// - Calls to public procedures are counted per name group (PublicCallGroups)
//   and added to the coupling matrix and to the entries' `used` once per
//   module and once per run; a module whose counts might overflow is counted
//   entry by entry, so that the overflow is reported where the literal scans
//   report it.
// - Cells are found through an index of their table's rows (CellWriter).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "metrics/public_call_groups.h"
#include "metrics/reference_index.h"
#include "metrics/reference_scanner.h"
#include "source/name_hash_map.h"

namespace qorvex {

class IndexedScanner : public ReferenceScanner {
 public:
  using ReferenceScanner::ReferenceScanner;

  void StartRun() override;
  void CountReferences(const std::u16string& text, const std::u16string& PName,
                       int16_t currentmodule) override;
  void PrepareSharing() override { EnsurePublicGroups(); }
  void ShareWith(const ReferenceScanner& prepared) override;
  void TakeCounts() override { public_groups_.LoadUsed(registry_.ProcNames); }
  void FinishModule() override { FlushGroupedCalls(); }
  void FinishRun() override;

 protected:
  // Keeps track of how far the pending module's cells can have grown.
  void Couple(int16_t from, int16_t to) override;

 private:
  // Builds the tables of the visible names that the registry's ranges no
  // longer match, and the filter of the identifier index.
  void EnsureTables();
  // Entry k as a candidate: with its occurrences in the index when its name
  // is plain.
  NameCandidate Candidate(int64_t k, const ProcNamesType& e) const;
  // The occurrences of a candidate: from the index, or searched for a name
  // that is not plain; valid until the next call.
  std::span<const TextPos> Occurrences(const NameCandidate& c, const ProcNamesType& e,
                                       const std::u16string& text);
  // The calls to the procedures of `table`, and the accesses to the names of
  // kind `kind` of `table`, entry by entry.
  void CountCalls(const NameTable& table, const std::u16string& text, int16_t currentmodule);
  void CountAccesses(const NameTable& table, int16_t kind, const std::u16string& text,
                     int16_t currentmodule);
  // Calls to public procedures, counted per name group while no counter can
  // overflow, and entry by entry (in registry order) once one might.
  void CountPublicCalls(const std::u16string& text, int16_t currentmodule);
  void CountPublicCallsPerEntry(const std::u16string& text, int16_t currentmodule);
  // Moves the group counts of the module being measured into the coupling
  // matrix.
  void FlushGroupedCalls();
  // Makes every count exact and counts entry by entry for the rest of the
  // module being measured.
  void CountPerEntryInThisModule();
  // Makes `module` the one whose group references are pending.
  void SwitchPendingModule(int16_t module);
  // Groups the public procedures when the registry has changed; true then.
  bool EnsurePublicGroups();

  NameTable private_procs_, public_procs_, global_names_, local_names_;
  NameFilter names_filter_;  // every name of the tables, for the index
  uint64_t filter_generation_ = 0;
  bool publics_filtered_ = false;  // the public procedures are in the filter
  // The procedure being scanned: its name, lower-cased, and its identifiers.
  // Held here so that their memory serves every procedure.
  std::u16string own_name_;
  IdentifierIndex identifiers_;
  std::vector<NameCandidate> candidates_;
  std::vector<TextPos> searched_;  // occurrences of a name that is not plain
  // The order of the accesses among the occurrences of each plain name of
  // the text, by where its occurrences begin in the index.
  std::unordered_map<const TextPos*, AccessOrder> access_orders_;
  PublicCallGroups public_groups_;
  std::vector<size_t> pending_groups_;  // groups with references not yet in the matrix
  // Each group's name as the recorder keeps it, once it was noted; empty
  // before. Rebuilt with the groups.
  std::vector<std::u16string_view> recorded_group_names_;
  int16_t pending_module_ = 0;  // the module those references come from
  // No cell of the pending module's row can exceed this, group references
  // included; while it stays within 16 bits no cell can overflow.
  int64_t coupling_bound_ = 0;
  int16_t per_entry_module_ = 0;  // a module counted entry by entry, or 0
};

}  // namespace qorvex
