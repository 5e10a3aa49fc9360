// Handing a sink's text on.
#include "report/text/text_sink.h"

namespace qorvex::cli {

void TextSink::Hand() {
  const bool wanted = drain_(text_);
  text_.clear();
  if (!wanted) throw Stopped{};
}

void TextSink::Hand(std::string_view piece) {
  if (!drain_(piece)) throw Stopped{};
}

}  // namespace qorvex::cli
