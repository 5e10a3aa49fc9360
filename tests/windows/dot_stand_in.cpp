// A stand-in for Graphviz's dot in the comparison of the Windows and the
// Linux build: it writes back its arguments and what it read, in a frame
// of SVG, so that the test sees exactly what the program handed over.
#include <cstdio>
#include <string>

#include "platform/system/command_arguments.h"
#include "platform/system/standard_streams.h"

int main(int argc, char** argv) {
  qorvex::system::PrepareStandardStreams();
  std::string out = "<svg>\n<!-- arguments:";
  for (const std::string& argument : qorvex::system::CommandArguments(argc, argv)) {
    out += " [" + argument + "]";
  }
  out += " -->\n";
  char buffer[65536];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) out.append(buffer, n);
  out += "</svg>\n";
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
