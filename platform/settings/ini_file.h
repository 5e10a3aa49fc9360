// An INI file held as its lines, read and edited in place: a change rewrites
// only the line it concerns (or adds lines), so every other section, key,
// comment, blank line and line end stays byte for byte. Section and key
// names compare without regard to ASCII case; lines that are neither a
// section header nor "key=value" are kept and otherwise ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorvex::settings {

// Whether two section or key names are the same: ASCII letters compare
// without regard to case, everything else exactly.
bool SameIniName(std::string_view a, std::string_view b);

class IniFile {
 public:
  // Any bytes are accepted; Serialize gives them back unchanged.
  static IniFile Parse(std::string_view text);
  std::string Serialize() const;

  // The value of `key` in the first section named `section` (blanks and tabs
  // around it removed), or nothing when the section or key is missing.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  // The keys of the first section named `section`, in file order, each once.
  std::vector<std::string> Keys(std::string_view section) const;
  // Sets `key` in the first section named `section`: its line is rewritten,
  // or a line is added after the section's last entry, or the section is
  // added at the end. New lines end as the file's first line does (LF in a
  // new file). std::invalid_argument when a name or the value cannot stand
  // in an INI line as it is (line breaks, "=" or "]" in names, blanks at
  // either end).
  void SetValue(std::string_view section, std::string_view key, std::string_view value);

 private:
  struct Line {
    std::string text;  // without its line end
    std::string end;   // "\r\n", "\n", or empty for a last line without one
  };
  // The lines of the first section of that name: its header's index and the
  // index behind its last line; nothing when there is no such section.
  struct Range {
    size_t header;
    size_t end;
  };
  std::optional<Range> FindSection(std::string_view section) const;
  std::optional<size_t> FindEntry(const Range& range, std::string_view key) const;
  void Insert(size_t at, std::string text);

  std::vector<Line> lines_;
  std::string new_line_end_ = "\n";
};

}  // namespace qorvex::settings
