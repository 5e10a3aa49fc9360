// The pieces the json printouts are made of.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/text/printout_heading.h"
#include "report/text/text_sink.h"

namespace qorvex::cli {

// `text` in UTF-8 between double quotes, with quotes, backslashes and
// control characters escaped.
std::string JsonString(const std::u16string& text);
// The same appended to `out`.
void AppendJsonString(std::string& out, std::u16string_view text);

// `value` in decimal appended to `out`.
inline void AppendNumber(std::string& out, int64_t value) {
  char digits[24];
  const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, static_cast<size_t>(end - digits));
}

// A printout object's opening brace and its first members, "project",
// "path", "module", "encoding" and "qorvex_version", each on a line of its
// own and followed by a comma.
std::string JsonHeading(const PrintoutHeading& heading);

// `items` as a json array, each on a line of its own indented by `indent`,
// the closing bracket two blanks less; "[]" when there are none.
std::string JsonArrayLines(const std::vector<std::string>& items, const std::string& indent);

// The same array written item by item into a sink, so that a long one is
// never held whole: Item before each item's text, End after the last.
class JsonLinesWriter {
 public:
  JsonLinesWriter(TextSink& sink, std::string_view indent) : sink_(sink), indent_(indent) {}
  // The text between the previous item (or the opening) and this one.
  std::string& Item();
  // The closing bracket, "[]" when no item came.
  void End();

 private:
  TextSink& sink_;
  std::string_view indent_;
  size_t count_ = 0;
};

}  // namespace qorvex::cli
