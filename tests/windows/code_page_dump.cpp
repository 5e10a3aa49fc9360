// Prints how the system's converter reads a code page: each byte alone,
// then each pair of bytes whose first byte is not ASCII, one line each with
// the code units in hex; with --long also sequences of three and four bytes
// that begin as UTF-8's longer forms do, their later bytes at and around the
// bounds of a continuation byte. The Linux and the Windows build print the same for
// every code page both know; the comparison test checks that.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/system/code_page_converter.h"
#include "platform/system/command_arguments.h"
#include "platform/system/standard_streams.h"

namespace {

void PrintUnits(std::string& out, const std::u16string& units) {
  char hex[8];
  for (const char16_t unit : units) {
    std::snprintf(hex, sizeof hex, " %04X", static_cast<unsigned>(unit));
    out += hex;
  }
  out += '\n';
}

}  // namespace

int main(int argc, char** argv) {
  qorvex::system::PrepareStandardStreams();
  const std::vector<std::string> arguments = qorvex::system::CommandArguments(argc, argv);
  const bool long_forms = arguments.size() == 2 && arguments[1] == "--long";
  if (arguments.size() != 1 && !long_forms) {
    std::fprintf(stderr, "usage: code_page_dump CODE-PAGE [--long]\n");
    return 2;
  }
  qorvex::system::CodePageConverter converter(arguments[0]);
  if (!converter.ok()) {
    std::fprintf(stderr, "unknown code page %s\n", arguments[0].c_str());
    return 1;
  }
  std::string out;
  for (int a = 0; a < 256; ++a) {
    PrintUnits(out, converter.Convert(std::string(1, static_cast<char>(a))));
  }
  for (int a = 0x80; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      const char pair[2] = {static_cast<char>(a), static_cast<char>(b)};
      PrintUnits(out, converter.Convert(std::string(pair, 2)));
    }
  }
  if (long_forms) {
    std::vector<int> later = {0x41, 0x7F, 0xC0, 0xC2, 0xE0};
    for (int b = 0x80; b <= 0xBF; ++b) later.push_back(b);
    for (int a = 0xE0; a <= 0xF4; ++a) {
      for (const int b : later) {
        for (const int c : later) {
          const char triple[3] = {static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)};
          PrintUnits(out, converter.Convert(std::string(triple, 3)));
          if (a < 0xF0) continue;
          for (const int d : {0x41, 0x7F, 0x80, 0xBF, 0xC0}) {
            const char quad[4] = {triple[0], triple[1], triple[2], static_cast<char>(d)};
            PrintUnits(out, converter.Convert(std::string(quad, 4)));
          }
        }
      }
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
