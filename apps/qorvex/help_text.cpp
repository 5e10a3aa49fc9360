// Help texts laid out in two columns.
#include "apps/qorvex/help_text.h"

#include <string_view>

namespace qorvex::cli {
namespace {

// `left` and `meaning` in two columns: the meanings start in one column; a
// left part too long for it is followed by three blanks. Each further line
// of `meaning` starts in the meanings' column.
std::string TwoColumns(const std::string& left, std::string_view meaning, size_t column) {
  std::string lines = "  " + left;
  lines.append(left.size() + 2 <= column ? column - left.size() : 3, ' ');
  for (size_t end; (end = meaning.find('\n')) != std::string_view::npos;) {
    lines += meaning.substr(0, end);
    lines += '\n';
    lines.append(column + 2, ' ');
    meaning.remove_prefix(end + 1);
  }
  lines += meaning;
  return lines + "\n";
}

}  // namespace

const char kPathOperand[] = "PATH is a .vbp, a .vbg or a directory holding .vbp files.\n";

const char kConventions[] =
    "An option's value may also follow an equals sign (--format=tsv); a long option\n"
    "may be cut to a beginning no other one has (--form=tsv); short options bundle\n"
    "(-qo FILE); -- ends the options.\n";

std::string OptionLines(const std::vector<OptionSpec>& specs) {
  std::string lines;
  for (const OptionSpec& spec : specs) {
    std::string left = spec.letter != 0 ? std::string("-") + spec.letter + ", --" : "--";
    left += spec.name;
    if (!spec.value.empty()) left += " " + spec.value;
    lines += TwoColumns(left, spec.meaning, 27);
  }
  return lines;
}

std::string ExitStatusLines(const std::vector<ExitStatusText>& statuses) {
  std::string lines = "exit status:\n";
  for (const ExitStatusText& s : statuses)
    lines += TwoColumns(std::to_string(s.status), s.meaning, 7);
  return lines;
}

std::string CommandHelp(const std::string& command, const std::string& description,
                        const std::vector<OptionSpec>& specs,
                        const std::vector<ExitStatusText>& statuses) {
  return "usage: qorvex " + command + " [options] PATH...\n\n" + description + kPathOperand +
         "\noptions:\n" + OptionLines(specs) + "\n" + kConventions + "\n" +
         ExitStatusLines(statuses);
}

}  // namespace qorvex::cli
