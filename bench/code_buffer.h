// Appends Visual Basic source lines to a file buffer: four blanks per
// indentation level, CR LF line ends, and a count of the lines that the
// code module will show (hidden attribute lines are not counted).
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace qorvex::bench {

class CodeBuffer {
 public:
  explicit CodeBuffer(std::string& out) : out_(out) {}

  // Starts a visible line at the current indentation; finish it with End().
  CodeBuffer& Begin() {
    out_.append(static_cast<size_t>(indent_) * 4, ' ');
    return *this;
  }
  CodeBuffer& operator<<(std::string_view text) {
    out_.append(text);
    return *this;
  }
  CodeBuffer& operator<<(char c) {
    out_.push_back(c);
    return *this;
  }
  CodeBuffer& operator<<(int64_t value) {
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    out_.append(digits, result.ptr);
    return *this;
  }
  void End() {
    out_.append("\r\n");
    ++lines_;
  }

  // A whole visible line.
  void Line(std::string_view text) {
    Begin() << text;
    End();
  }
  void Blank() {
    out_.append("\r\n");
    ++lines_;
  }
  // A line outside the code module (file header, designer block, attribute).
  void Hidden(std::string_view text) {
    out_.append(text);
    out_.append("\r\n");
  }

  void Indent() { ++indent_; }
  void Outdent() { --indent_; }
  int64_t lines() const { return lines_; }
  std::string& raw() { return out_; }

 private:
  std::string& out_;
  int indent_ = 0;
  int64_t lines_ = 0;
};

}  // namespace qorvex::bench
