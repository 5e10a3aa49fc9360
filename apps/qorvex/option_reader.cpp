// The argument reader: one pass from left to right.
#include "apps/qorvex/option_reader.h"

#include "apps/qorvex/cli_common.h"
#include "source/visible_text.h"

namespace qorvex::cli {
namespace {

// Sorts a subcommand's arguments into options and operands, checking each option against the
// caller's specs. ReadArguments stops at the first usage problem, which WrongUsage prints and
// turns into an empty result, or at the first request for help, which returns what was read so
// far; whichever stands further left wins. Each option read points into `specs`, so that vector
// must outlive the result and stay unchanged.
std::nullopt_t WrongUsage(const std::string& problem) {
  PrintUsageError(problem);
  return std::nullopt;
}

// An empty name would be taken for standard output, or for no file at all.
std::string NoFileName(const std::string& option) {
  return "option " + option + " needs a file name, not an empty one";
}

// The option a long name stands for: the one of exactly that name, or else
// the only one it begins; none, with the problem, when no option or more
// than one begins so.
const OptionSpec* FindLongOption(const std::string& name, const std::vector<OptionSpec>& specs,
                                 std::string& problem) {
  std::vector<const OptionSpec*> begun;
  for (const OptionSpec& s : specs) {
    if (s.name == name) return &s;
    if (!name.empty() && s.name.starts_with(name)) begun.push_back(&s);
  }
  if (begun.size() == 1) return begun.front();
  if (begun.empty()) {
    problem = "unknown option '--" + EchoedValue(name) + "'";
  } else {
    problem = "option '--" + EchoedValue(name) + "' is ambiguous; possibilities:";
    for (const OptionSpec* s : begun) problem += " '--" + s->name + "'";
  }
  return nullptr;
}

}  // namespace

std::optional<Arguments> ReadArguments(const std::vector<std::string>& args,
                                       const std::vector<OptionSpec>& specs) {
  Arguments read;
  // Adds the option; false once help was asked for, which ends the reading.
  auto add = [&read](const OptionSpec& spec, std::string value) {
    read.help = spec.name == "help";
    read.options.push_back({&spec, std::move(value)});
    return !read.help;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      read.operands.insert(read.operands.end(), args.begin() + static_cast<ptrdiff_t>(i) + 1,
                           args.end());
      break;
    }
    if (arg.size() < 2 || arg[0] != '-') {
      read.operands.push_back(arg);
      continue;
    }
    if (arg[1] == '-') {
      const size_t equals = arg.find('=');
      std::string problem;
      const OptionSpec* spec = FindLongOption(
          arg.substr(2, equals == std::string::npos ? equals : equals - 2), specs, problem);
      if (spec == nullptr) return WrongUsage(problem);
      const std::string& name = spec->name;
      std::string value;
      if (spec->value.empty()) {
        if (equals != std::string::npos) return WrongUsage("option --" + name + " takes no value");
      } else if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        return WrongUsage("option --" + name + " needs a value");
      }
      if (spec->value == "FILE" && value.empty()) return WrongUsage(NoFileName("--" + name));
      if (!add(*spec, std::move(value))) return read;
      continue;
    }
    // A bundle of short options; one that takes a value takes the rest of
    // the bundle, or the next argument.
    for (size_t k = 1; k < arg.size(); ++k) {
      const OptionSpec* spec = nullptr;
      for (const OptionSpec& s : specs) {
        if (s.letter != 0 && s.letter == arg[k]) spec = &s;
      }
      if (spec == nullptr) return WrongUsage("unknown option '-" + arg.substr(k, 1) + "'");
      std::string value;
      if (!spec->value.empty()) {
        if (k + 1 < arg.size()) {
          value = arg.substr(k + 1);
        } else if (i + 1 < args.size()) {
          value = args[++i];
        } else {
          return WrongUsage("option -" + arg.substr(k, 1) + " needs a value");
        }
        k = arg.size();
        if (spec->value == "FILE" && value.empty()) {
          return WrongUsage(NoFileName("-" + std::string(1, spec->letter)));
        }
      }
      if (!add(*spec, std::move(value))) return read;
    }
  }
  return read;
}

}  // namespace qorvex::cli
