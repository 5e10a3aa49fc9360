// Reading a line as a section header, an entry or anything else, and the
// edits that keep the lines they do not concern.
#include "platform/settings/ini_file.h"

#include <stdexcept>

namespace qorvex::settings {
namespace {

// Splits INI text into lines, each with its line end held apart, so that joining them again gives
// the same bytes. What a line means is not stored: Read works it out anew on each use, so lookups
// and edits go by the current text. A lookup finds the section's range of lines first and then the
// entry inside it. Setting a value takes the same path, after a check that the names and the value
// would read back as given. Insert shifts the lines behind it, so a range or index found earlier
// is stale afterwards.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Returns a view into `s`, so the result lives only as long as the text it came from. A text of
// blanks alone comes back empty.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Leaves bytes outside A-Z alone, so the bytes of a UTF-8 sequence are compared exactly and the
// locale plays no part.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// What one line says. For an entry, the value is text[value_begin, value_end).
struct LineMeaning {
  enum Kind { kOther, kSection, kEntry } kind = kOther;
  // A view into the text given to Read, so it must not be used once that line is changed or moved.
  std::string_view name;  // section name or key
  size_t value_begin = 0;
  size_t value_end = 0;
};

// The positions refer to the untrimmed `text`, which lets SetValue cut the line there. For "Key =
// a=b " the first "=" is at 4, value_begin is 6 and value_end is 9, so the name is "Key" and the
// value "a=b".
LineMeaning Read(std::string_view text, bool first_line) {
  LineMeaning m;
  size_t start = 0;
  // The mark may only stand at the start of the file. Left in place, it would keep a "[" behind it
  // from being seen as the start of a header.
  if (first_line && text.starts_with(kByteOrderMark)) start = kByteOrderMark.size();
  const std::string_view t = Trim(text.substr(start));
  if (t.empty() || t.front() == ';' || t.front() == '#') return m;
  if (t.front() == '[') {
    const size_t close = t.find(']');
    if (close == std::string_view::npos) return m;  // malformed header: kept, not a section
    m.kind = LineMeaning::kSection;
    m.name = Trim(t.substr(1, close - 1));
    return m;
  }
  const size_t equals = text.find('=', start);
  if (equals == std::string_view::npos) return m;
  m.name = Trim(text.substr(start, equals - start));
  // A line such as "=5" has no key, so it stays kOther and is kept as it is.
  if (m.name.empty()) return m;
  m.kind = LineMeaning::kEntry;
  m.value_begin = equals + 1;
  while (m.value_begin < text.size() && IsBlank(text[m.value_begin])) ++m.value_begin;
  // Stopping at value_begin leaves an empty range, not a reversed one, when nothing but blanks
  // follows the "=".
  m.value_end = text.size();
  while (m.value_end > m.value_begin && IsBlank(text[m.value_end - 1])) --m.value_end;
  return m;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }
bool HasOuterBlank(std::string_view s) { return Trim(s).size() != s.size(); }

// Refuses what Read would understand differently: a "]" would end the header early, an "=" would
// cut the key short, outer blanks would be trimmed, and a key starting with ";", "#" or "[" would
// turn the line into a comment or header. An "=" inside the value is fine, since the first one
// splits the line.
void CheckWritable(std::string_view section, std::string_view key, std::string_view value) {
  if (section.empty() || HasLineBreak(section) || section.find(']') != std::string_view::npos ||
      HasOuterBlank(section)) {
    throw std::invalid_argument("section name cannot be written: \"" + std::string(section) + "\"");
  }
  if (key.empty() || HasLineBreak(key) || key.find('=') != std::string_view::npos ||
      HasOuterBlank(key) || key.front() == ';' || key.front() == '#' || key.front() == '[') {
    throw std::invalid_argument("key cannot be written: \"" + std::string(key) + "\"");
  }
  if (HasLineBreak(value) || HasOuterBlank(value)) {
    throw std::invalid_argument("value cannot be written: \"" + std::string(value) + "\"");
  }
}

}  // namespace

bool SameIniName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// "a=1\r\nb" becomes the lines {"a=1", "\r\n"} and {"b", ""}. Text that ends in a line break gets
// no extra empty line after it.
IniFile IniFile::Parse(std::string_view text) {
  IniFile file;
  size_t at = 0;
  while (at < text.size()) {
    const size_t newline = text.find('\n', at);
    if (newline == std::string_view::npos) {
      file.lines_.push_back({std::string(text.substr(at)), {}});
      break;
    }
    size_t content_end = newline;
    // Only a "\r" directly before the "\n" belongs to the line end; one elsewhere stays in the
    // line's text.
    if (content_end > at && text[content_end - 1] == '\r') --content_end;
    file.lines_.push_back({std::string(text.substr(at, content_end - at)),
                           std::string(text.substr(content_end, newline + 1 - content_end))});
    at = newline + 1;
  }
  if (!file.lines_.empty() && !file.lines_.front().end.empty()) {
    file.new_line_end_ = file.lines_.front().end;
  }
  return file;
}

std::string IniFile::Serialize() const {
  std::string out;
  for (const Line& line : lines_) {
    out += line.text;
    out += line.end;
  }
  return out;
}

// The range runs to the next header or the end of the file. A later section of the same name is
// not merged in, so its entries are not found.
std::optional<IniFile::Range> IniFile::FindSection(std::string_view section) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    const LineMeaning header = Read(lines_[i].text, i == 0);
    if (header.kind != LineMeaning::kSection || !SameIniName(header.name, section)) continue;
    size_t end = i + 1;
    while (end < lines_.size() && Read(lines_[end].text, false).kind != LineMeaning::kSection) {
      ++end;
    }
    return Range{i, end};
  }
  return std::nullopt;
}

std::optional<size_t> IniFile::FindEntry(const Range& range, std::string_view key) const {
  for (size_t i = range.header + 1; i < range.end; ++i) {
    const LineMeaning entry = Read(lines_[i].text, false);
    if (entry.kind == LineMeaning::kEntry && SameIniName(entry.name, key)) return i;
  }
  return std::nullopt;
}

// A key with nothing after its "=" gives an empty string, which differs from the empty optional
// for a missing key.
std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
  const std::optional<Range> range = FindSection(section);
  if (!range) return std::nullopt;
  const std::optional<size_t> at = FindEntry(*range, key);
  if (!at) return std::nullopt;
  const std::string& text = lines_[*at].text;
  const LineMeaning entry = Read(text, false);
  return text.substr(entry.value_begin, entry.value_end - entry.value_begin);
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  const std::optional<Range> range = FindSection(section);
  if (!range) return keys;
  for (size_t i = range->header + 1; i < range->end; ++i) {
    const LineMeaning entry = Read(lines_[i].text, false);
    if (entry.kind != LineMeaning::kEntry) continue;
    bool seen = false;
    // The first spelling wins: "Name=1" and "NAME=2" give just "Name", the entry that Value would
    // read.
    for (const std::string& key : keys) seen = seen || SameIniName(key, entry.name);
    if (!seen) keys.emplace_back(entry.name);
  }
  return keys;
}

void IniFile::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  // Comes before any edit, so a refused name or value leaves the lines untouched.
  CheckWritable(section, key, value);
  const std::string entry = std::string(key) + "=" + std::string(value);
  const std::optional<Range> range = FindSection(section);
  if (!range) {
    std::string header = "[";
    header.append(section).append("]");
    Insert(lines_.size(), header);
    Insert(lines_.size(), entry);
    return;
  }
  if (const std::optional<size_t> at = FindEntry(*range, key)) {
    // The key as written and the blanks around "=" stay; the value is replaced.
    std::string& text = lines_[*at].text;
    // Only blanks behind the old value are lost: "Left = 10  " set to 20 becomes "Left = 20".
    text = text.substr(0, Read(text, false).value_begin) + std::string(value);
    return;
  }
  // After the section's last line with content: blank lines and comments
  // before the next header belong to what follows.
  size_t after = range->header + 1;
  // With the lines "[A]", "x=1", "", "; note", "[B]", the range is 0 to 4 and `after` ends as 2,
  // directly below "x=1". A section without content gets the entry right under its header.
  for (size_t i = range->header + 1; i < range->end; ++i) {
    const std::string_view t = Trim(lines_[i].text);
    if (!t.empty() && t.front() != ';' && t.front() != '#') after = i + 1;
  }
  Insert(after, entry);
}

// `at` may be anything from 0 to the number of lines; the latter appends. The new line gets a line
// end even when it becomes the last one.
void IniFile::Insert(size_t at, std::string text) {
  // The line before it may have been the last one, without a line end.
  if (at > 0 && lines_[at - 1].end.empty()) lines_[at - 1].end = new_line_end_;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), {std::move(text), new_line_end_});
}

}  // namespace qorvex::settings
