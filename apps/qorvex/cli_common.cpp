// Messages and loading of the subcommands.
#include "apps/qorvex/cli_common.h"

#include <algorithm>
#include <iostream>

#include "apps/qorvex/commands.h"
#include "apps/qorvex/interrupt.h"
#include "source/visible_text.h"

namespace qorvex::cli {
namespace {

// One line each: a file or folder name holding a line break cannot split it.
void PrintLoadMessage(const LoadMessage& m) {
  std::string line = "qorvex: ";
  line += m.kind == LoadMessage::Kind::kWarning ? "warning: " : "error: ";
  AppendVisibleUtf8(line, m.file);
  // A line of 0 or less means no line is known, so the number is left out: "qorvex: error: FILE:
  // text" instead of "qorvex: error: FILE:12: text".
  if (m.line > 0) line += ':' + std::to_string(m.line);
  line += ": ";
  AppendVisibleUtf8(line, m.text);
  std::cerr << line << "\n";
}

}  // namespace

// Every line of a message is made fit for display: it may hold what a file
// or an argument gave, with escape sequences that would act on the terminal.
void PrintError(const std::string& message) {
  std::string shown = "qorvex: ";
  for (size_t begin = 0;;) {
    // After the last line break `find` gives npos, which `min` turns into the message's size, so
    // the last piece runs to the end and the loop stops. "a\nb" is cut into 0..1 and 2..3, and the
    // breaks between the pieces are put back unescaped.
    const size_t end = std::min(message.find('\n', begin), message.size());
    AppendVisibleUtf8(shown, std::string_view(message).substr(begin, end - begin));
    if (end == message.size()) break;
    shown += '\n';
    begin = end + 1;
  }
  std::cerr << shown << "\n";
}

void PrintUsageError(const std::string& problem) {
  PrintError(problem);
  std::cerr << kTryHelp;
}

std::optional<LoadedInputs> LoadEnvironment(const CommonOptions& o, ProgressLine& progress,
                                            int& status) {
  // Must come before loading: the progress callback below asks InterruptRequested() to learn of
  // Ctrl-C.
  InstallInterruptHandler();
  LoadOptions load_options;
  load_options.encoding = o.encoding;
  load_options.threads = o.jobs;
  // Called while files are read. Drawing waits until the progress line is due, but the interrupt
  // is looked at on every call; returning false makes the loader stop.
  load_options.progress = [&progress](int64_t files_read) {
    if (progress.Due()) {
      progress.Draw("Laden: " + std::to_string(files_read) +
                    (files_read == 1 ? " Datei" : " Dateien"));
    }
    return !InterruptRequested();
  };
  LoadResult loaded = LoadInputs(o.paths, load_options);
  // Cleared before anything is printed, so that messages do not land on the progress line.
  progress.Clear();
  // Tested before the empty case, since a cancelled load may hold no project either and would then
  // end with kExitUsage.
  if (loaded.cancelled) {
    PrintError("cancelled");
    status = kExitCancelled;
    return std::nullopt;
  }
  if (loaded.projects.empty()) {
    // On this path the caller gets no messages back, so they are printed here; after a successful
    // load they are handed over in LoadedInputs for the caller to report.
    ReportLoadMessages(loaded.messages, o.warnings);
    PrintError("no project could be loaded");
    status = kExitUsage;
    return std::nullopt;
  }
  LoadedInputs inputs{std::make_shared<VBE>(), std::move(loaded.messages)};
  AddLoadedProjects(*inputs.vbe, loaded);
  return inputs;
}

int ReportLoadMessages(const std::vector<LoadMessage>& messages, WarningLevel level,
                       const std::unordered_set<std::string>& not_shown) {
  int problems = 0;
  size_t warnings = 0;
  for (const LoadMessage& m : messages) {
    // A message that belongs to no project is matched by its own file instead.
    if (not_shown.count(m.project.empty() ? m.file : m.project) != 0) continue;
    // Counted before the level is looked at, so a warning that is held back still counts as a
    // problem.
    ++problems;
    if (m.kind == LoadMessage::Kind::kWarning) {
      ++warnings;
      if (level == WarningLevel::kNone) continue;
      if (level == WarningLevel::kSome && warnings > kSomeWarnings) continue;
    }
    PrintLoadMessage(m);
  }
  // With 23 warnings at kSome, the first 20 are printed and this line says "... and 3 more
  // warnings". Errors are not part of that count and are printed at every level.
  if (level == WarningLevel::kSome && warnings > kSomeWarnings) {
    PrintError("... and " + std::to_string(warnings - kSomeWarnings) +
               " more warnings (--warnings=all shows them)");
  }
  return problems;
}

}  // namespace qorvex::cli
