// Comparing two baselines and printing what changed.
#include "report/baselines/baseline_diff.h"

#include <unordered_set>

#include "report/text/aligned_writer.h"
#include "report/text/json_text.h"
#include "report/text/tsv_writer.h"
#include "source/utf.h"
#include "source/visible_text.h"

namespace qorvex::cli {
namespace {

// Compares two baselines entry by entry and renders the differences as text, TSV or JSON.
// DiffBaselines runs DiffEntries once for procedures and once for modules; each pass looks entries
// up by EntryKey in an index of the other baseline and collects EntryChange records. DiffText,
// DiffTsv and DiffJson only read that list, so what counts as a change is decided in one place. A
// record holds its own copy of the entry and does not depend on the baselines afterwards. The
// words returned here appear in all three outputs.
const char* KindName(EntryChange::Kind kind) {
  switch (kind) {
    case EntryChange::Kind::kAdded:
      return "added";
    case EntryChange::Kind::kRemoved:
      return "removed";
    case EntryChange::Kind::kChanged:
      break;
  }
  return "changed";
}

// The values of `now` that differ from those of `old`, then those `old` has
// alone.
std::vector<ValueChange> ChangedValues(const BaselineEntry& old, const BaselineEntry& now) {
  std::vector<ValueChange> changes;
  for (const auto& [column, value] : now.values) {
    const std::optional<int64_t>* const before = old.Value(column);
    const std::optional<int64_t> was = before != nullptr ? *before : std::nullopt;
    // A column the old entry lacks is reported even when its new value is none. The pointer is
    // tested apart from the value because a missing column and an empty cell both leave `was`
    // without a number.
    if (before == nullptr || was != value) changes.push_back({column, was, value});
  }
  for (const auto& [column, value] : old.values) {
    // With old McCabe 4 and Proc+ 1 against new McCabe 6, the first loop gives McCabe 4 to 6 and
    // this one Proc+ 1 to none. Shared columns were settled above, so they are skipped here.
    if (now.Value(column) == nullptr) changes.push_back({column, value, std::nullopt});
  }
  return changes;
}

// An added entry fills only the new side and a removed one only the old side, so Delta() is none
// for these values.
std::vector<ValueChange> AllValues(const BaselineEntry& entry, bool as_old) {
  std::vector<ValueChange> values;
  for (const auto& [column, value] : entry.values) {
    values.push_back(as_old ? ValueChange{column, value, std::nullopt}
                            : ValueChange{column, std::nullopt, value});
  }
  return values;
}

void DiffEntries(const Baseline& old, const Baseline& now, bool modules,
                 std::vector<EntryChange>& changes) {
  const auto entries = [modules](const BaselineProject& p) -> const std::vector<BaselineEntry>& {
    return modules ? p.modules : p.procedures;
  };
  // The indexes hold pointers into `old` and `now`, so both must stay unmoved while this runs.
  // `old_index` tells added entries from those to compare; `new_index` finds the removed ones.
  const BaselineIndex old_index(old), new_index(now);
  for (const BaselineProject& project : now) {
    for (const BaselineEntry& entry : entries(project)) {
      const BaselineEntry* const before = old_index.Find(EntryKey(project.project, entry));
      if (before == nullptr) {
        changes.push_back(
            {EntryChange::Kind::kAdded, project.project, modules, entry, AllValues(entry, false)});
        continue;
      }
      std::vector<ValueChange> values = ChangedValues(*before, entry);
      // An entry whose values all match leaves no record, so an empty result means that nothing
      // differs.
      if (!values.empty()) {
        changes.push_back(
            {EntryChange::Kind::kChanged, project.project, modules, entry, std::move(values)});
      }
    }
  }
  for (const BaselineProject& project : old) {
    for (const BaselineEntry& entry : entries(project)) {
      // Only absence counts in this pass: entries found on both sides were compared above and
      // would otherwise be listed twice.
      if (new_index.Find(EntryKey(project.project, entry)) == nullptr) {
        changes.push_back(
            {EntryChange::Kind::kRemoved, project.project, modules, entry, AllValues(entry, true)});
      }
    }
  }
}

// The caller chooses the text for no value: "null" in JSON, "-" in text, nothing in TSV. That
// keeps none distinct from 0.
std::string Number(const std::optional<int64_t>& value, const char* none) {
  return value ? std::to_string(*value) : none;
}

// Appended, not "+" + text: GCC 12 takes a literal joined in front of a string
// for an overlapping copy at -O3 (-Wrestrict, a false alarm).
std::string Signed(int64_t delta) {
  // Only a positive number needs its sign added: 3 gives "+3", while to_string already writes
  // "-3", and 0 stays bare.
  std::string text = delta > 0 ? "+" : "";
  text += std::to_string(delta);
  return text;
}

// "modFormat.MonatsName(Get)", with the project before it when several are
// compared.
std::string TextName(const EntryChange& change, bool with_project) {
  std::string name = with_project ? change.project + ": " : "";
  name += change.entry.module;
  if (!change.module) {
    name += '.';
    name += change.entry.RowName();
  }
  return VisibleUtf8(FromUtf8(name));
}

std::string Json(const std::string& utf8) { return JsonString(FromUtf8(utf8)); }

std::string ChangeJson(const EntryChange& change) {
  std::string out =
      "{\"project\": " + Json(change.project) + ", \"module\": " + Json(change.entry.module);
  if (!change.module) {
    out += ", \"procedure\": " + Json(change.entry.procedure) +
           ", \"kind\": " + Json(change.entry.kind);
  }
  // Written only for a repeated key, so a reader has to take a missing member as 1.
  if (change.entry.occurrence > 1)
    out += ", \"occurrence\": " + std::to_string(change.entry.occurrence);
  out += ", \"change\": \"" + std::string(KindName(change.kind)) + "\", \"values\": [";
  for (size_t k = 0; k < change.values.size(); ++k) {
    const ValueChange& v = change.values[k];
    const std::optional<int64_t> delta = v.Delta();
    out += (k == 0 ? "" : ", ") + std::string("{\"column\": ") + Json(v.column) +
           ", \"old\": " + Number(v.old_value, "null") +
           ", \"new\": " + Number(v.new_value, "null") + ", \"delta\": " + Number(delta, "null") +
           "}";
  }
  return out + "]}";
}

std::string ChangesJson(const std::vector<EntryChange>& changes, bool modules) {
  std::string out;
  for (const EntryChange& change : changes) {
    if (change.module != modules) continue;
    // `out` is empty only before the first match, which decides between the opening bracket and a
    // comma.
    out += (out.empty() ? "[\n    " : ",\n    ") + ChangeJson(change);
  }
  return out.empty() ? "[]" : out + "\n  ]";
}

}  // namespace

std::optional<int64_t> ValueChange::Delta() const {
  // A value going from 4 to 7 gives 3; one going from 4 to none gives none, not -4.
  if (!old_value || !new_value) return std::nullopt;
  return *new_value - *old_value;
}

std::vector<EntryChange> DiffBaselines(const Baseline& old, const Baseline& now) {
  std::vector<EntryChange> changes;
  DiffEntries(old, now, false, changes);
  DiffEntries(old, now, true, changes);
  return changes;
}

bool SeveralProjects(const Baseline& old, const Baseline& now) {
  // Names from both sides share one set: a project present in both counts once, while project A
  // against project B makes two although each baseline holds one.
  std::unordered_set<std::string> projects;
  for (const Baseline* baseline : {&old, &now}) {
    for (const BaselineProject& project : *baseline) projects.insert(project.project);
  }
  return projects.size() > 1;
}

std::string DiffText(const std::vector<EntryChange>& changes, bool with_project) {
  std::string out;
  // Indexed by EntryChange::Kind, whose order (changed, added, removed) the summary line relies
  // on; reordering the enum would swap the totals.
  size_t counts[3] = {0, 0, 0};
  for (const bool modules : {false, true}) {
    // Per entry its name and what changed, the changes aligned after the
    // widest name of a changed entry.
    AlignedWriter lines;
    bool any = false;
    for (const EntryChange& change : changes) {
      if (change.module != modules) continue;
      any = true;
      ++counts[static_cast<int>(change.kind)];
      std::string name = KindName(change.kind);
      // Nine is two more than "changed" and "removed" take, so the names start at the same
      // position after each word.
      name.resize(9, ' ');
      name += TextName(change, with_project);
      lines.Cell(std::string_view(name));
      // Added and removed entries show their name alone; their values appear only in the JSON
      // output.
      if (change.kind == EntryChange::Kind::kChanged) {
        std::string values;
        for (const ValueChange& v : change.values) {
          values += (values.empty() ? "" : ", ") + v.column + " " + Number(v.old_value, "-") +
                    " -> " + Number(v.new_value, "-");
          if (const std::optional<int64_t> delta = v.Delta()) values += " (" + Signed(*delta) + ")";
        }
        lines.Cell(std::string_view(values));
      }
      lines.EndLine();
    }
    if (!any) continue;
    if (!out.empty()) out += '\n';
    out += modules ? "Module\n" : "Prozeduren\n";
    lines.AppendTo(out);
  }
  // Without changes there is nothing to set apart, and the summary line stands alone.
  if (!out.empty()) out += "\n";
  return out + std::to_string(counts[0]) + " changed, " + std::to_string(counts[1]) + " added, " +
         std::to_string(counts[2]) + " removed\n";
}

std::string DiffTsv(const std::vector<EntryChange>& changes) {
  TsvWriter out;
  for (const char* title :
       {"project", "table", "module", "procedure", "change", "column", "old", "new", "delta"}) {
    out.Cell(std::string_view(title));
  }
  out.EndLine();
  for (const EntryChange& change : changes) {
    // Each call fills all nine columns named in the title record, with empty cells where there is
    // no value, so that the records keep one width.
    const auto record = [&](const ValueChange* v) {
      out.Cell(FromUtf8(change.project));
      out.Cell(std::string_view(change.module ? "modules" : "procedures"));
      out.Cell(FromUtf8(change.entry.module));
      out.Cell(FromUtf8(change.module ? std::string() : change.entry.RowName()));
      out.Cell(std::string_view(KindName(change.kind)));
      out.Cell(v != nullptr ? FromUtf8(v->column) : std::u16string());
      out.Cell(std::string_view(v != nullptr ? Number(v->old_value, "") : ""));
      out.Cell(std::string_view(v != nullptr ? Number(v->new_value, "") : ""));
      out.Cell(std::string_view(v != nullptr ? Number(v->Delta(), "") : ""));
      out.EndLine();
    };
    // An added or removed entry is one record without values. A changed entry gives one per
    // differing column, so three changed columns make three records.
    if (change.kind != EntryChange::Kind::kChanged) {
      record(nullptr);
      continue;
    }
    for (const ValueChange& v : change.values) record(&v);
  }
  return out.Take();
}

std::string DiffJson(const std::vector<EntryChange>& changes, const std::string& old_file,
                     const std::string& new_file) {
  return "{\n  \"old\": " + Json(old_file) + ",\n  \"new\": " + Json(new_file) +
         ",\n  \"procedures\": " + ChangesJson(changes, false) +
         ",\n  \"modules\": " + ChangesJson(changes, true) + "\n}\n";
}

}  // namespace qorvex::cli
