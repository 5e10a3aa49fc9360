// dot run through the system's child process helper, its ends told in words.
#include "apps/qorvex/graphviz.h"

#include "platform/system/child_process.h"

namespace qorvex::cli {

bool RenderSvg(const std::string& dot_text, std::string& svg, std::string& problem) {
  const system::ChildRun run = system::RunPiped("dot", {"-Tsvg"}, dot_text, svg);
  switch (run.end) {
    case system::ChildRun::End::kExited:
      if (run.code == 0) return true;
      problem = "dot failed with exit status " + std::to_string(run.code);
      return false;
    case system::ChildRun::End::kSignalled:
      problem = "dot ended by signal " + std::to_string(run.code);
      return false;
    case system::ChildRun::End::kNotFound:
      problem =
          "Graphviz's dot was not found on PATH (install Graphviz, or write a .dot "
          "file and draw it elsewhere)";
      return false;
    case system::ChildRun::End::kNotStarted:
      problem = "cannot run dot: " + run.problem;
      return false;
    case system::ChildRun::End::kNotWaited:
      problem = "cannot wait for dot: " + run.problem;
      return false;
  }
  return false;
}

}  // namespace qorvex::cli
