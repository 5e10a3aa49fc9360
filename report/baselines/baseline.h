// Baselines: the values of a run's procedure and module tables, saved with
// --save-baseline and read back by --baseline and `qorvex diff`. Entries are
// keyed by project, module, procedure name and kind (a Property Get, Let and
// Set of one name are three), never by line or position, so that moving
// code about changes no key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/controls/list_view.h"
#include "report/text/file_access.h"
#include "report/text/text_sink.h"

namespace qorvex::cli {

struct BaselineEntry {
  std::string module;     // UTF-8, as the row names it
  std::string procedure;  // without "(Get)"; empty for a module's entry
  std::string kind;       // "Proc", "Get", "Let" or "Set"; empty for a module
  // 2 and on for a second row of the same key (a procedure defined twice
  // under conditional compilation); 1 otherwise.
  int64_t occurrence = 1;
  // By column title, "+" after it for a "(+n)" count: "McCabe", "Proc+";
  // none for an empty or "???" cell.
  std::vector<std::pair<std::string, std::optional<int64_t>>> values;
  int64_t row = 0;  // the table row it was read from; 0 when read from a file

  // The procedure as its row names it: "Wert(Get)".
  std::string RowName() const;
  const std::optional<int64_t>* Value(const std::string& column) const;
};

struct BaselineProject {
  std::string project;  // its name
  std::vector<BaselineEntry> procedures;
  std::vector<BaselineEntry> modules;
};

using Baseline = std::vector<BaselineProject>;

// The values of a run of project `project` from its procedure and module
// tables (the "(gesamt)" row left out).
BaselineProject BaselineOfTables(const std::u16string& project, const ListView& procedures,
                                 const ListView& modules);

// The same values written as the baseline file of that one project
// (BaselineJson), made row by row while they are written.
void WriteBaselineOfTables(const std::u16string& project, const ListView& procedures,
                           const ListView& modules, TextSink& sink);

// The procedure and kind a procedure row's name stands for: "Wert(Get)" is
// Wert and Get, "Main" is Main and Proc.
std::pair<std::u16string, std::string> ProcedureAndKind(std::u16string_view row_name);

// The baseline as its file holds it, a json document ending with a line end.
std::string BaselineJson(const Baseline& baseline);
// The same into `sink`.
void WriteBaselineJson(const Baseline& baseline, TextSink& sink);

// The most a baseline file may hold: a project of ten million lines saves
// some 130 MB.
inline constexpr size_t kBaselineBytes = size_t{512} << 20;

// The baseline in the file `path`; false, with "cannot read the baseline
// PATH: reason" or "PATH:LINE: reason" in `problem`, when it cannot be read
// or is none.
bool ReadBaseline(const FileAccess& files, const std::string& path, Baseline& baseline,
                  std::string& problem);
// The baseline the text of the file `path` holds; false, with
// "PATH:LINE: reason" in `problem`, when it is none.
bool ParseBaseline(const std::string& path, std::string_view text, Baseline& baseline,
                   std::string& problem);

// The key an entry is looked up by: names without regard to case, as Visual
// Basic reads them.
std::u16string EntryKey(const std::string& project, const BaselineEntry& entry);

// The entries of a baseline by their keys.
class BaselineIndex {
 public:
  explicit BaselineIndex(const Baseline& baseline);
  // The entry of that key (EntryKey); none when the baseline has none.
  const BaselineEntry* Find(const std::u16string& key) const;

 private:
  std::unordered_map<std::u16string, const BaselineEntry*> entries_;
};

// What a run is held to: each entry's values by its key, without the
// entries' names, so that a large baseline costs little beside the run.
class BaselineValues {
 public:
  explicit BaselineValues(const Baseline& baseline);
  // The value of `column` ("McCabe", "Proc+") in the entry of that key
  // (EntryKey); none when the baseline has no such entry or the entry no
  // such column.
  const std::optional<int64_t>* Value(const std::u16string& key, const std::string& column) const;

 private:
  std::unordered_map<std::u16string, uint32_t> first_;  // by key: the entry's first value
  std::vector<std::string> columns_;                    // the column names, each once
  // Per value its column (an index into columns_) and value; an entry's
  // values end where the next entry's begin.
  std::vector<uint32_t> column_of_;
  std::vector<std::optional<int64_t>> values_;
};

}  // namespace qorvex::cli
