// Where a printout's text goes while it is made. With a drain the text is
// handed on in pieces of about a mebibyte as it grows, so that a printout of
// gigabytes never stands whole in memory; without one it is kept whole, for
// a caller that wants the string (several projects joined, the tests).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace qorvex::cli {

class TextSink {
 public:
  // Takes a piece; false when the text is not wanted any more (the target
  // failed, the user cancelled), which ends the printout by Stopped.
  using Drain = std::function<bool(std::string_view piece)>;
  // Thrown out of the printout once the drain has refused a piece.
  struct Stopped {};

  static constexpr size_t kPiece = size_t{1} << 20;

  TextSink() = default;
  explicit TextSink(Drain drain, size_t piece = kPiece) : drain_(std::move(drain)), piece_(piece) {}
  TextSink(const TextSink&) = delete;
  TextSink& operator=(const TextSink&) = delete;

  // The text not yet handed on: writers append to it, then call Written.
  std::string& Text() { return text_; }
  // Hands the text on once it holds a piece.
  void Written() {
    if (drain_ && text_.size() >= piece_) Hand();
  }
  TextSink& operator<<(std::string_view text) {
    text_ += text;
    Written();
    return *this;
  }
  // Appends `text`; a long one is handed on as it is, without a copy.
  void Pass(std::string_view text) {
    if (!drain_ || text.size() < piece_) {
      *this << text;
      return;
    }
    Finish();
    Hand(text);
  }
  // Hands on what is left; the printout is complete.
  void Finish() {
    if (drain_ && !text_.empty()) Hand();
  }
  // Without a drain: the whole text.
  std::string Take() { return std::move(text_); }

 private:
  void Hand();
  void Hand(std::string_view piece);

  Drain drain_;
  size_t piece_ = kPiece;
  std::string text_;
};

// The text `print` writes into a sink, as one string.
template <class Print>
std::string PrintedText(Print&& print) {
  TextSink sink;
  print(sink);
  return sink.Take();
}

}  // namespace qorvex::cli
