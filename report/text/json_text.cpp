// Escaping for json strings, and the members every json printout begins with.
#include "report/text/json_text.h"

#include <cstdio>

#include "report/text/version.h"
#include "source/utf.h"

namespace qorvex::cli {

// Strings are converted to UTF-8 straight into the output, and only the part from the first
// character needing an escape is rewritten. The heading and JsonArrayLines build whole strings,
// while JsonLinesWriter lays out an array within a sink: Item must come before each item's text
// and End once after the last, with a count choosing between bracket, comma and "[]".
std::string JsonString(const std::u16string& text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

void AppendJsonString(std::string& out, std::u16string_view text) {
  out += '"';
  const size_t start = out.size();
  AppendAsUtf8(out, text);
  // Most names need no escape: the text stays as it was appended.
  size_t at = start;
  while (at < out.size()) {
    const auto u = static_cast<unsigned char>(out[at]);
    // Bytes of multi-byte characters are 0x80 or more, so they pass untouched.
    if (u == '"' || u == '\\' || u < 0x20) break;
    ++at;
  }
  if (at < out.size()) {
    const std::string rest = out.substr(at);
    out.resize(at);
    for (const char c : rest) {
      const auto u = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        out += '\\';
        out += c;
      } else if (u < 0x20) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
        out += buffer;
      } else {
        out += c;
      }
    }
  }
  out += '"';
}

std::string JsonHeading(const PrintoutHeading& heading) {
  return "{\n  \"project\": " + JsonString(heading.project) +
         ",\n  \"path\": " + JsonString(FromUtf8(heading.project_file)) +
         ",\n  \"module\": " + JsonString(heading.module) +
         ",\n  \"encoding\": " + JsonString(FromUtf8(heading.encoding)) +
         ",\n  \"qorvex_version\": \"" + kVersion + "\",\n";
}

std::string JsonArrayLines(const std::vector<std::string>& items, const std::string& indent) {
  if (items.empty()) return "[]";
  std::string out = "[";
  for (size_t k = 0; k < items.size(); ++k) out += (k == 0 ? "\n" : ",\n") + indent + items[k];
  // `indent` needs at least two characters, or substr throws; four blanks put the bracket at two.
  return out + "\n" + indent.substr(2) + "]";
}

std::string& JsonLinesWriter::Item() {
  // The caller appends an item after Item returns, so only now is the previous one complete and
  // ready to be handed on.
  sink_.Written();
  std::string& out = sink_.Text();
  out += count_++ == 0 ? "[\n" : ",\n";
  out += indent_;
  return out;
}

void JsonLinesWriter::End() {
  std::string& out = sink_.Text();
  if (count_ == 0) {
    out += "[]";
  } else {
    out.append("\n").append(indent_.substr(2)).append("]");
  }
  sink_.Written();
}

}  // namespace qorvex::cli
