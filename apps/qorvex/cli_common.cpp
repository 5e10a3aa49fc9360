// Messages, loading and output of the subcommands.
#include "apps/qorvex/cli_common.h"

#include <iostream>

#include "apps/qorvex/commands.h"
#include "apps/qorvex/interrupt.h"
#include "platform/vbfiles/loader.h"

namespace qorvex::cli {
namespace {

void PrintLoadMessages(const std::vector<LoadMessage>& messages) {
  for (const LoadMessage& m : messages) {
    std::string where = m.file;
    if (m.line > 0) {
      where += ':';
      where += std::to_string(m.line);
    }
    const char* const kind = m.kind == LoadMessage::Kind::kWarning ? "warning" : "error";
    std::cerr << "qorvex: " << kind << ": " << where << ": " << m.text << "\n";
  }
}

}  // namespace

void PrintError(const std::string& message) { std::cerr << "qorvex: " << message << "\n"; }

std::shared_ptr<VBE> LoadEnvironment(const CommonOptions& o, ProgressLine& progress, int& status) {
  LoadOptions load_options;
  load_options.encoding = o.encoding;
  load_options.progress = [&progress](int64_t files_read) {
    if (progress.Due()) progress.Draw("Laden: " + std::to_string(files_read) + " Dateien");
    return !InterruptRequested();
  };
  LoadResult loaded = LoadInputs(o.paths, load_options);
  progress.Clear();
  if (loaded.cancelled) {
    PrintError("cancelled");
    status = kExitCancelled;
    return nullptr;
  }
  PrintLoadMessages(loaded.messages);
  if (loaded.projects.empty()) {
    PrintError("no project could be loaded");
    status = kExitUsage;
    return nullptr;
  }
  auto vbe = std::make_shared<VBE>();
  for (auto& project : loaded.projects) vbe->VBProjects().Add(std::move(project));
  return vbe;
}

}  // namespace qorvex::cli
