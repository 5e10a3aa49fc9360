// dot run through the system's child process helper, its ends told in words.
#include "apps/qorvex/graphviz.h"

#include <string_view>

#include "platform/system/child_process.h"

namespace qorvex::cli {
namespace {

// Whether dot's output is an SVG document: it holds an <svg element and
// ends with a tag, as a drawing that was cut short does not.
bool IsSvg(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\r'))
    text.remove_suffix(1);
  return text.find("<svg") != std::string_view::npos && text.ends_with('>');
}

}  // namespace

bool RenderSvg(const std::string& dot_text, std::string& svg, std::string& problem) {
  const system::ChildRun run = system::RunPiped("dot", {"-Tsvg"}, dot_text, svg);
  switch (run.end) {
    case system::ChildRun::End::kExited:
      if (run.code == 0) {
        if (IsSvg(svg)) return true;
        problem = svg.empty() ? "dot drew nothing" : "what dot printed is no SVG drawing";
        return false;
      }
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
