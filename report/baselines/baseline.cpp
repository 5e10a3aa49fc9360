// Baselines from the tables, to a file and back.
#include "report/baselines/baseline.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "metrics/result_tables.h"
#include "report/cells/cell_values.h"
#include "report/text/json_document.h"
#include "report/text/json_text.h"
#include "source/lower_case.h"
#include "source/utf.h"
#include "source/visible_text.h"

namespace qorvex::cli {
namespace {

// The format's name and version, the file's first member.
constexpr char kFormatMember[] = "qorvex_baseline";
// Compared for equality when a baseline is read, so a file of a newer or older version is refused,
// not read in part.
constexpr int64_t kFormatVersion = 1;

// Ties a kind as the baseline stores it to the ending the procedure table shows. The table is read
// both ways: ProcedureAndKind strips the ending, RowName puts it back.
struct KindSuffix {
  std::string_view kind;
  std::u16string_view suffix;
};
constexpr KindSuffix kKinds[] = {{"Get", u"(Get)"}, {"Let", u"(Let)"}, {"Set", u"(Set)"}};
// The kind of a row name without one of the endings above. It is not empty on purpose: an empty
// kind is what marks an entry as a module's.
constexpr std::string_view kPlainKind = "Proc";

bool EndsWith(std::u16string_view text, std::u16string_view end) {
  // The length check has to come first. With a text shorter than `end` the unsigned subtraction
  // would wrap, and substr would throw for a position past the end.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The row's values, numeric columns only.
std::vector<std::pair<std::string, std::optional<int64_t>>> RowValues(const ListView& table,
                                                                      const ListItem& row) {
  std::vector<std::pair<std::string, std::optional<int64_t>>> values;
  for (int64_t c = 1; c <= table.ColumnCount(); ++c) {
    // Right alignment is the sign of a numeric column here, so a change of a column's alignment in
    // the tables also changes which values a baseline holds.
    if (table.Column(c).Alignment != kAlignRight) continue;
    const std::string title = ToUtf8(table.Column(c).Text);
    const std::u16string_view cell = row.Cell(c);
    // A cell without a leading number still gives a value, an empty one, which is written as null.
    // That keeps "column there, no number" apart from "no such column".
    values.emplace_back(title, LeadingNumber(cell));
    // One cell can give two values: a second count goes under the title with "+" behind it,
    // directly after the main value.
    if (const std::optional<int64_t> count = PrivateCount(cell))
      values.emplace_back(title + "+", count);
  }
  return values;
}

// Numbers the entries whose keys repeat: 1, 2, ...
void NumberRepeats(const std::string& project, std::vector<BaselineEntry>& entries) {
  std::map<std::u16string, int64_t> seen;
  // The right side is evaluated before the assignment, so the key is built from the occurrence the
  // entry came with. Entries must all come in with the same one, or repeats would not meet under
  // one key. Three rows of one key get 1, 2 and 3; names that differ in case only are repeats too,
  // as EntryKey lowers them.
  for (BaselineEntry& entry : entries) entry.occurrence = ++seen[EntryKey(project, entry)];
}

std::string Json(const std::string& utf8) { return JsonString(FromUtf8(utf8)); }

std::string EntryJson(const BaselineEntry& entry) {
  std::string out = "{\"module\": " + Json(entry.module);
  // A module's entry has an empty kind and is written without "procedure" and "kind". Entry reads
  // back the same shape.
  if (!entry.kind.empty()) {
    out += ", \"procedure\": " + Json(entry.procedure) + ", \"kind\": " + Json(entry.kind);
  }
  // The first of several repeats is written without a number, so "occurrence" shows up from 2 on.
  // A reader has to take a missing one as the first.
  if (entry.occurrence > 1) out += ", \"occurrence\": " + std::to_string(entry.occurrence);
  out += ", \"values\": {";
  for (size_t k = 0; k < entry.values.size(); ++k) {
    const auto& [column, value] = entry.values[k];
    out += (k == 0 ? "" : ", ") + Json(column) + ": " + (value ? std::to_string(*value) : "null");
  }
  return out + "}}";
}

void WriteEntries(const std::vector<BaselineEntry>& entries, TextSink& sink) {
  if (entries.empty()) {
    sink << "[]";
    return;
  }
  std::string& out = sink.Text();
  out += "[";
  for (size_t k = 0; k < entries.size(); ++k) {
    out += k == 0 ? "\n        " : ",\n        ";
    out += EntryJson(entries[k]);
    // Reported after each entry, so the sink hears of the text piece by piece and not once for the
    // whole array.
    sink.Written();
  }
  out += "\n      ]";
}

// Reading: each step false with the reason and the line in `problem`. The
// entries are taken from the json reader one by one as it reads them (the
// arrays at depth 3: {"projects": [{"procedures": [ENTRY]}]}), so that only
// what they become is held, not a tree of the whole file.
class BaselineReader {
 public:
  static constexpr int kEntryArrayDepth = 3;

  explicit BaselineReader(std::string path) : path_(std::move(path)) {}

  // Makes an entry of an item of an array "procedures" or "modules"; the
  // items of any other array at that depth are not looked at.
  bool Take(std::string_view member, int64_t array, const JsonNode& item) {
    const bool procedures = member == "procedures";
    // True means "go on reading": an unknown array is passed over and is no error.
    if (!procedures && member != "modules") return true;
    // Slots are indexed by the number the json reader gave the array. Numbers can be skipped, by
    // arrays of other names for instance, and the slots between then stay empty vectors.
    if (static_cast<size_t>(array) >= taken_.size()) taken_.resize(static_cast<size_t>(array) + 1);
    if (item.kind != JsonNode::Kind::kObject) {
      return Fail(item, std::string("an entry of \"") + std::string(member) + "\" is an object");
    }
    BaselineEntry entry;
    if (!Entry(item, procedures, entry)) return false;
    taken_[static_cast<size_t>(array)].push_back(std::move(entry));
    return true;
  }

  // Runs after the whole document has been read, when Take has already collected the entries; what
  // is left is to check the frame and hand the collected entries to their projects. Projects are
  // appended to `baseline` as they pass, so its content counts only when the result is true.
  bool Read(const JsonNode& root, Baseline& baseline) {
    if (root.kind != JsonNode::Kind::kObject) return Fail(root, "no baseline: not a json object");
    const JsonNode* const format = root.Member(kFormatMember);
    if (format == nullptr) {
      return Fail(root, std::string("no baseline: no member \"") + kFormatMember + "\"");
    }
    // `integer` is optional, and an empty optional differs from every number, so a version that is
    // a string or a fraction ends here as well.
    if (format->integer != kFormatVersion) {
      return Fail(*format, "a baseline of version " + EchoedValue(format->text) +
                               ", this qorvex reads version " + std::to_string(kFormatVersion));
    }
    const JsonNode* const projects = Expect(root, "projects", JsonNode::Kind::kArray);
    if (projects == nullptr) return false;
    // Shared by all projects of the file, so a repeat is also found when the same project is
    // listed twice. Module entries cannot clash with procedure entries: their kind is empty, while
    // Entry demands a kind for procedures.
    std::unordered_map<std::u16string, int64_t> keys;  // each entry's line
    for (const JsonNode& item : projects->items) {
      if (item.kind != JsonNode::Kind::kObject) return Fail(item, "a project is an object");
      BaselineProject project;
      if (!Text(item, "project", project.project) ||
          !Entries(item, "procedures", project.procedures) ||
          !Entries(item, "modules", project.modules)) {
        return false;
      }
      // One key, one entry: which of two would count is anyone's guess.
      for (const auto* entries : {&project.procedures, &project.modules}) {
        for (const BaselineEntry& entry : *entries) {
          // On a clash emplace leaves the first entry's line in place, and `at` points to it for
          // the message below.
          const auto [at, added] = keys.emplace(EntryKey(project.project, entry), entry.row);
          if (!added) {
            problem_ = path_ + ":" + std::to_string(entry.row) + ": a second entry of " +
                       EchoedValue(project.project + "/" + entry.module +
                                   (entry.kind.empty() ? "" : "." + entry.RowName())) +
                       " (the first on line " + std::to_string(at->second) + ")";
            return false;
          }
        }
      }
      // While reading, `row` held the entry's line in the file. It is cleared once the keys are
      // checked, since elsewhere it means a row of a table, which an entry from a file does not
      // have.
      for (auto* entries : {&project.procedures, &project.modules}) {
        for (BaselineEntry& entry : *entries) entry.row = 0;
      }
      baseline.push_back(std::move(project));
    }
    return true;
  }

  const std::string& problem() const { return problem_; }

 private:
  // Returns false in every case, so a caller can set the problem and leave in one statement. The
  // line is that of the node at fault, which for a missing member is the object that lacks it.
  bool Fail(const JsonNode& at, const std::string& problem) {
    problem_ = path_ + ":" + std::to_string(at.line) + ": " + problem;
    return false;
  }
  // Gives the member when it is there and of the wanted kind. Otherwise the result is null and the
  // problem is already set, so callers just pass the failure on.
  const JsonNode* Expect(const JsonNode& object, const char* name, JsonNode::Kind kind) {
    const JsonNode* const member = object.Member(name);
    // Indexed by the numeric value of JsonNode::Kind, so the order here has to follow the order of
    // that enum.
    static constexpr const char* kKindNames[] = {"null",     "true or false", "a number",
                                                 "a string", "an array",      "an object"};
    if (member == nullptr) {
      Fail(object, std::string("no member \"") + name + "\"");
      return nullptr;
    }
    if (member->kind != kind) {
      Fail(*member, std::string("\"") + name + "\" is " + kKindNames[static_cast<int>(member->kind)] +
                        ", not " + kKindNames[static_cast<int>(kind)]);
      return nullptr;
    }
    return member;
  }

  bool Text(const JsonNode& object, const char* name, std::string& text) {
    const JsonNode* const member = Expect(object, name, JsonNode::Kind::kString);
    if (member == nullptr) return false;
    text = member->text;
    return true;
  }

  // A value within the counters' 32 bits: what a run can have written, and
  // what a difference of two can be taken of without overflow.
  bool Values(const JsonNode& object, BaselineEntry& entry) {
    const JsonNode* const values = Expect(object, "values", JsonNode::Kind::kObject);
    if (values == nullptr) return false;
    for (const auto& [column, value] : values->members) {
      if (value.kind == JsonNode::Kind::kNull) {
        entry.values.emplace_back(column, std::nullopt);
      } else if (value.integer && *value.integer >= INT32_MIN && *value.integer <= INT32_MAX) {
        entry.values.emplace_back(column, *value.integer);
      } else {
        return Fail(value,
                    "the value of \"" + EchoedValue(column) +
                        "\" is a whole number from -2147483648 to 2147483647, or null");
      }
    }
    return true;
  }

  bool Entry(const JsonNode& item, bool procedures, BaselineEntry& entry) {
    // Set before any check can fail, and replaced by 0 at the end of Read.
    entry.row = item.line;  // for the check of keys
    if (!Text(item, "module", entry.module)) return false;
    // For a module both fields stay empty, which is how EntryJson and the duplicate message tell
    // the two sorts apart.
    if (procedures && (!Text(item, "procedure", entry.procedure) ||
                       !Text(item, "kind", entry.kind))) {
      return false;
    }
    // The comparison is exact: "get" is refused although EntryKey ignores case, because RowName
    // finds its ending by the exact kind.
    if (procedures && entry.kind != kPlainKind && entry.kind != "Get" && entry.kind != "Let" &&
        entry.kind != "Set") {
      // The member can be dereferenced without a check, as Text has just read "kind" from the same
      // item.
      return Fail(*item.Member("kind"),
                  "a kind is Proc, Get, Let or Set, not \"" + EchoedValue(entry.kind) + "\"");
    }
    // Optional, in keeping with EntryJson leaving it out for a first entry; without it the entry
    // keeps its default.
    if (const JsonNode* const occurrence = item.Member("occurrence")) {
      if (!occurrence->integer || *occurrence->integer < 1) {
        return Fail(*occurrence, "\"occurrence\" is a whole number from 1");
      }
      entry.occurrence = *occurrence->integer;
    }
    return Values(item, entry);
  }

  bool Entries(const JsonNode& project, const char* name, std::vector<BaselineEntry>& entries) {
    const JsonNode* const list = Expect(project, name, JsonNode::Kind::kArray);
    if (list == nullptr) return false;
    // For an item array `integer` carries the number under which Take filed its items. Without
    // one, -1 turns into the largest size_t, fails the bound below and leaves the entries empty.
    const auto array = static_cast<size_t>(list->integer.value_or(-1));
    // An array without items may have no slot at all, which is why a number past the end is no
    // error. The entries are moved, so a slot can be claimed once.
    if (array < taken_.size()) entries = std::move(taken_[array]);
    return true;
  }

  std::string path_;
  std::string problem_;
  std::vector<std::vector<BaselineEntry>> taken_;  // by the array they were read from
};

}  // namespace

// The reverse of ProcedureAndKind: procedure "Count" of kind "Get" gives "Count(Get)", while kind
// "Proc" finds no ending and gives the bare name.
std::string BaselineEntry::RowName() const {
  for (const KindSuffix& k : kKinds) {
    if (k.kind == kind) return procedure + ToUtf8(k.suffix);
  }
  return procedure;
}

// Two levels of absence: a null pointer says that the entry has no such column, a pointer to an
// empty optional that the column held no number. The pointer leads into `values` and holds only
// while that vector is unchanged.
const std::optional<int64_t>* BaselineEntry::Value(const std::string& column) const {
  for (const auto& [name, value] : values) {
    if (name == column) return &value;
  }
  return nullptr;
}

// "Count(Get)" gives "Count" and "Get"; "Main" gives "Main" and "Proc". One ending at most is
// removed, and it has to match in case.
std::pair<std::u16string, std::string> ProcedureAndKind(std::u16string_view row_name) {
  for (const KindSuffix& k : kKinds) {
    if (EndsWith(row_name, k.suffix)) {
      row_name.remove_suffix(k.suffix.size());
      return {std::u16string(row_name), std::string(k.kind)};
    }
  }
  return {std::u16string(row_name), std::string(kPlainKind)};
}

namespace {

// The entry of procedure row `r`; its values only `with_values`.
BaselineEntry ProcedureEntry(const ListView& procedures, int64_t r, bool with_values) {
  const ListItem& row = procedures.Row(r);
  BaselineEntry entry;
  entry.module = ToUtf8(row.Cell(1));
  auto [name, kind] = ProcedureAndKind(row.Cell(2));
  // The kind has to be split from the name, since the key holds them as separate parts and a Get
  // and a Let of one name must stay two entries.
  entry.kind = std::move(kind);
  entry.procedure = ToUtf8(name);
  if (with_values) entry.values = RowValues(procedures, row);
  entry.row = r;
  return entry;
}

// The entry of module row `r`; none for the total row.
std::optional<BaselineEntry> ModuleEntry(const ListView& modules, int64_t r, bool with_values) {
  const ListItem& row = modules.Row(r);
  // The total is a sum over the modules and no module itself. With an empty result callers skip
  // the row, so entries and rows do not count alike.
  if (row.Cell(1) == kTotalRowName) return std::nullopt;
  BaselineEntry entry;
  entry.module = ToUtf8(row.Cell(1));
  if (with_values) entry.values = RowValues(modules, row);
  entry.row = r;
  return entry;
}

// The entries `entry_of(r, with_values)` makes of rows 1 to `rows`, as
// WriteEntries writes them and numbered as NumberRepeats numbers them, made
// one at a time. Instead of every row's key only its hash is kept: rows
// whose hash no other row has cannot repeat, and only the others are
// counted by their keys.
template <class EntryOf>
void WriteEntriesOfRows(const std::string& project, int64_t rows, EntryOf entry_of,
                        TextSink& sink) {
  // One hash per entry, in row order, not one per row: rows without an entry leave no gap. The
  // second pass walks them with `k`, so `entry_of` has to give entries for the same rows in both
  // passes.
  std::vector<size_t> hashes;
  for (int64_t r = 1; r <= rows; ++r) {
    // The first pass asks for no values, as the key does not depend on them.
    if (const std::optional<BaselineEntry> entry = entry_of(r, false)) {
      hashes.push_back(std::hash<std::u16string>{}(EntryKey(project, *entry)));
    }
  }
  // Sorting a copy brings equal hashes side by side while `hashes` keeps the row order. Hashes 7,
  // 3, 7 become 3, 7, 7, and 7 goes into `shared`.
  std::vector<size_t> sorted = hashes;
  std::sort(sorted.begin(), sorted.end());
  std::unordered_set<size_t> shared;
  for (size_t k = 1; k < sorted.size(); ++k) {
    if (sorted[k] == sorted[k - 1]) shared.insert(sorted[k]);
  }
  // Assigning a new vector gives the storage back before the writing starts; clear() would keep
  // it.
  sorted = std::vector<size_t>();
  std::map<std::u16string, int64_t> seen;
  std::string& out = sink.Text();
  size_t k = 0;
  for (int64_t r = 1; r <= rows; ++r) {
    std::optional<BaselineEntry> entry = entry_of(r, true);
    if (!entry) continue;
    // A shared hash only makes a row a candidate. Two different keys with one hash are counted
    // apart in `seen` and both get 1, so a collision costs time but does not change the output.
    // Other rows keep their default occurrence, which EntryJson does not write.
    if (shared.contains(hashes[k])) entry->occurrence = ++seen[EntryKey(project, *entry)];
    // `k` moves on here, after its hash was used above, and also tells whether the opening bracket
    // is still due.
    out += k++ == 0 ? "[\n        " : ",\n        ";
    out += EntryJson(*entry);
    sink.Written();
  }
  // With no entry the opening bracket was not written either, so both are added at once.
  out += k == 0 ? "[]" : "\n      ]";
}

}  // namespace

// Holds every entry in memory, for comparing. To write a file straight from the tables,
// WriteBaselineOfTables does without that.
BaselineProject BaselineOfTables(const std::u16string& project, const ListView& procedures,
                                 const ListView& modules) {
  BaselineProject baseline{ToUtf8(project), {}, {}};
  for (int64_t r = 1; r <= procedures.RowCount(); ++r) {
    baseline.procedures.push_back(ProcedureEntry(procedures, r, true));
  }
  for (int64_t r = 1; r <= modules.RowCount(); ++r) {
    if (std::optional<BaselineEntry> entry = ModuleEntry(modules, r, true)) {
      baseline.modules.push_back(std::move(*entry));
    }
  }
  NumberRepeats(baseline.project, baseline.procedures);
  NumberRepeats(baseline.project, baseline.modules);
  return baseline;
}

// Writes the text that BaselineOfTables followed by WriteBaselineJson would give for this one
// project, but holds one entry at a time. The layout is spelled out in both writers, so a change
// to one belongs in the other too.
void WriteBaselineOfTables(const std::u16string& project, const ListView& procedures,
                           const ListView& modules, TextSink& sink) {
  const std::string name = ToUtf8(project);
  sink << std::string("{\n  \"") + kFormatMember + "\": " + std::to_string(kFormatVersion) +
              ",\n  \"projects\": [\n";
  sink << "    {\n      \"project\": " + Json(name) + ",\n      \"procedures\": ";
  WriteEntriesOfRows(
      name, procedures.RowCount(),
      [&procedures](int64_t r, bool with_values) -> std::optional<BaselineEntry> {
        return ProcedureEntry(procedures, r, with_values);
      },
      sink);
  sink << ",\n      \"modules\": ";
  WriteEntriesOfRows(
      name, modules.RowCount(),
      [&modules](int64_t r, bool with_values) { return ModuleEntry(modules, r, with_values); },
      sink);
  sink << "\n    }\n  ]\n}\n";
}

void WriteBaselineJson(const Baseline& baseline, TextSink& sink) {
  sink << std::string("{\n  \"") + kFormatMember + "\": " + std::to_string(kFormatVersion) +
              ",\n  \"projects\": [";
  for (size_t k = 0; k < baseline.size(); ++k) {
    const BaselineProject& project = baseline[k];
    sink << (k == 0 ? "\n" : ",\n");
    sink << "    {\n      \"project\": " + Json(project.project) + ",\n      \"procedures\": ";
    WriteEntries(project.procedures, sink);
    sink << ",\n      \"modules\": ";
    WriteEntries(project.modules, sink);
    sink << "\n    }";
  }
  // An empty baseline closes its bracket on the same line, giving "projects": [], which Read
  // accepts as a baseline without projects.
  sink << (baseline.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

std::string BaselineJson(const Baseline& baseline) {
  return PrintedText([&baseline](TextSink& sink) { WriteBaselineJson(baseline, sink); });
}

bool ParseBaseline(const std::string& path, std::string_view text, Baseline& baseline,
                   std::string& problem);

bool ReadBaseline(const FileAccess& files, const std::string& path, Baseline& baseline,
                  std::string& problem) {
  // What the file holds may not fit into memory, its text or what it holds
  // beside that, which a bound on the address space shows as a failed
  // allocation.
  try {
    std::string text, reason;
    if (!files.read(path, kBaselineBytes, text, reason)) {
      problem = "cannot read the baseline " + path + ": " + reason;
      return false;
    }
    // Parsing stays inside the try block because the entries built from the text can run out of
    // memory just as the text can.
    return ParseBaseline(path, text, baseline, problem);
  } catch (const std::bad_alloc&) {
    // Drops the projects appended so far before the message is put together, as the message needs
    // memory too.
    baseline = Baseline();
    problem = path + ": too large to read";
    return false;
  }
}

bool ParseBaseline(const std::string& path, std::string_view text, Baseline& baseline,
                   std::string& problem) {
  int64_t line = 0;
  BaselineReader reader(path);
  // The reader is captured by reference and collects entries during ReadJsonDocument. Read must
  // therefore come after it, on the same reader.
  JsonItemSink sink{BaselineReader::kEntryArrayDepth,
                    [&reader](std::string_view member, int64_t array, JsonNode&& item,
                              std::string&, int64_t&) { return reader.Take(member, array, item); }};
  const std::optional<JsonNode> root = ReadJsonDocument(text, problem, line, &sink);
  if (!root) {
    // An entry's problem is the reader's, a syntax error the json reader's.
    problem = reader.problem().empty()
                  ? path + ":" + std::to_string(line) + ": no json: " + problem
                  : reader.problem();
    return false;
  }
  if (reader.Read(*root, baseline)) return true;
  problem = reader.problem();
  return false;
}

// Zero characters keep the parts apart: module "ab" with procedure "c" and module "a" with
// procedure "bc" would otherwise give one key. Everything is lowered, so a changed spelling of a
// name still finds its entry. Values and row play no part. The occurrence does, so it has to be
// final before a key is used for a lookup.
std::u16string EntryKey(const std::string& project, const BaselineEntry& entry) {
  return LowerCase(FromUtf8(project + '\0' + entry.module + '\0' + entry.procedure + '\0' +
                            entry.kind + '\0' + std::to_string(entry.occurrence)));
}

// Stores pointers into `baseline`, which has to outlive the index and must not be changed
// meanwhile. If a key comes twice, emplace keeps the first entry.
BaselineIndex::BaselineIndex(const Baseline& baseline) {
  for (const BaselineProject& project : baseline) {
    for (const auto* entries : {&project.procedures, &project.modules}) {
      for (const BaselineEntry& entry : *entries)
        entries_.emplace(EntryKey(project.project, entry), &entry);
    }
  }
}

// Lays all entries out in two parallel arrays, with each column title stored once and referred to
// by number. An entry with A=1, B=2 and one with A=3 give the columns 0, 1, end, 0, end and the
// values 1, 2, none, 3, none; the entries start at 0 and 3.
BaselineValues::BaselineValues(const Baseline& baseline) {
  std::unordered_map<std::string, uint32_t> column_ids;
  for (const BaselineProject& project : baseline) {
    for (const auto* entries : {&project.procedures, &project.modules}) {
      for (const BaselineEntry& entry : *entries) {
        // The start is taken before the entry's values are added. For a repeated key the first
        // start stays, and the later values are stored but not reached.
        first_.emplace(EntryKey(project.project, entry), static_cast<uint32_t>(values_.size()));
        for (const auto& [column, value] : entry.values) {
          const auto [at, added] = column_ids.try_emplace(column, static_cast<uint32_t>(columns_.size()));
          if (added) columns_.push_back(column);
          column_of_.push_back(at->second);
          values_.push_back(value);
        }
        // An entry's end: a value of no column.
        column_of_.push_back(UINT32_MAX);
        // The filler keeps both arrays equally long, so one index serves for both.
        values_.emplace_back();
      }
    }
  }
}

const std::optional<int64_t>* BaselineValues::Value(const std::u16string& key,
                                                    const std::string& column) const {
  const auto found = first_.find(key);
  if (found == first_.end()) return nullptr;
  // The end mark stops the search at the entry's own values. An entry without values starts right
  // on its mark and finds nothing. As in BaselineEntry::Value, null means no such column and an
  // empty optional a column without a number.
  for (size_t k = found->second; column_of_[k] != UINT32_MAX; ++k) {
    if (columns_[column_of_[k]] == column) return &values_[k];
  }
  return nullptr;
}

// `key` has to be built by EntryKey, lowered and with the occurrence in it; null when the baseline
// has no such entry.
const BaselineEntry* BaselineIndex::Find(const std::u16string& key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : found->second;
}

}  // namespace qorvex::cli
