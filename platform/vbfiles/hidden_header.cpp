// Recognition of the hidden header and of attribute lines. Trimming here
// removes blanks only: the IDE writes these lines itself.
#include "platform/vbfiles/hidden_header.h"

#include <string_view>

#include "source/text_primitives.h"

namespace qorvex::vbfiles {
namespace {

bool StartsWith(std::u16string_view s, std::u16string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

std::u16string_view FirstBlankWord(std::u16string_view trimmed) {
  return trimmed.substr(0, trimmed.find(u' '));
}

bool IsObjectLine(std::u16string_view trimmed) {
  if (!StartsWith(trimmed, u"Object")) return false;
  size_t i = 6;
  while (i < trimmed.size() && trimmed[i] == u' ') ++i;
  return i < trimmed.size() && trimmed[i] == u'=';
}

// The value of `Attribute VB_Name = "..."`, when the line is that.
std::optional<std::u16string> VbNameOf(std::u16string_view trimmed) {
  std::u16string_view rest = trimmed.substr(10);  // behind "Attribute "
  const size_t eq = rest.find(u'=');
  if (eq == std::u16string_view::npos) return std::nullopt;
  if (TrimBlanks(rest.substr(0, eq)) != u"VB_Name") return std::nullopt;
  std::u16string_view value = TrimBlanks(rest.substr(eq + 1));
  if (!value.empty() && value.front() == u'"') value.remove_prefix(1);
  if (!value.empty() && value.back() == u'"') value.remove_suffix(1);
  return std::u16string(value);
}

// Whether the line, trimmed of blanks, begins with "Attribute ". Most lines
// are rejected at the end of their indentation: when blanks and tabs end
// on something other than 'A', so do the blanks alone.
bool IsAttributeLine(const PhysicalLine& line) {
  if (line.indent == line.text.size() || line.text[line.indent] != u'A') return false;
  return StartsWith(TrimBlanks(line.text), u"Attribute ");
}

}  // namespace

VisibleLines SplitHiddenLines(std::vector<PhysicalLine> file_lines) {
  VisibleLines out;
  size_t i = 0;
  bool seen_designer = false;
  bool vb_name_seen = false;
  // The header: from line 1, up to the first line that is none of its kinds.
  while (i < file_lines.size()) {
    const std::u16string_view t = TrimBlanks(file_lines[i].text);
    if (t.empty()) break;
    if (StartsWith(t, u"VERSION ") || IsObjectLine(t)) {
      ++i;
    } else if (StartsWith(t, u"Attribute ")) {
      // Only the first VB_Name line names the component; an empty value
      // there counts as no name, and a later line does not stand in.
      if (!vb_name_seen) {
        std::optional<std::u16string> name = VbNameOf(t);
        vb_name_seen = name.has_value();
        if (name && !name->empty()) out.vb_name = std::move(name);
      }
      ++i;
    } else if (const std::u16string_view w = FirstBlankWord(t); w == u"Begin" || w == u"BEGIN") {
      if (!seen_designer) out.mdi_form = StartsWith(t, u"Begin VB.MDIForm");
      seen_designer = true;
      // Nested Begin/BeginProperty open levels, End/EndProperty close them;
      // a block never closed hides the rest of the file.
      int64_t depth = 0;
      const auto begin_line = static_cast<int64_t>(i) + 1;
      for (; i < file_lines.size(); ++i) {
        const std::u16string_view word = FirstBlankWord(TrimBlanks(file_lines[i].text));
        if (word == u"Begin" || word == u"BEGIN" || word == u"BeginProperty") {
          ++depth;
        } else if (word == u"End" || word == u"END" || word == u"EndProperty") {
          if (--depth == 0) {
            ++i;
            break;
          }
        }
      }
      if (depth > 0) out.unclosed_block = begin_line;
    } else {
      break;
    }
  }
  // Behind the header, procedure and variable attributes are hidden too. The
  // visible lines move to the front of the same vector.
  size_t kept = 0;
  for (; i < file_lines.size(); ++i) {
    if (IsAttributeLine(file_lines[i])) continue;
    file_lines[kept++] = file_lines[i];
    out.file_lines.push_back(static_cast<int64_t>(i) + 1);
  }
  file_lines.resize(kept);
  out.lines = std::move(file_lines);
  return out;
}

}  // namespace qorvex::vbfiles
