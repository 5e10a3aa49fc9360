// Drawing a DOT graph with Graphviz's `dot`, found on PATH and run with an
// argument vector, never through a shell.
#pragma once

#include <string>

namespace qorvex::cli {

// `dot -Tsvg` on `dot_text`; the SVG it wrote, or none with what went wrong
// in `problem` (dot not installed, or failed).
bool RenderSvg(const std::string& dot_text, std::string& svg, std::string& problem);

}  // namespace qorvex::cli
