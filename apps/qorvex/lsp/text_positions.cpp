/*
 * Turns line and character positions into offsets in UTF-16 text, edits a text through them, and
 * carries positions and ranges to and from JSON. Both ends of a change go through OffsetOf, which
 * clamps what lies outside the text, so an edit stays within it. Reading JSON is stricter: one
 * missing, fractional or negative number makes the whole position, and a range around it, none.
 */
#include "apps/qorvex/lsp/text_positions.h"

#include <algorithm>
#include <utility>

namespace qorvex::lsp {
namespace {

std::optional<int64_t> WholeNumber(const cli::JsonNode* node) {
  if (node == nullptr || node->kind != cli::JsonNode::Kind::kNumber || !node->integer) {
    return std::nullopt;
  }
  return *node->integer;
}

}  // namespace

size_t OffsetOf(std::u16string_view text, Position position) {
  size_t at = 0;
  for (int64_t line = 0; line < position.line; ++line) {
    while (at < text.size() && text[at] != u'\n' && text[at] != u'\r') ++at;
    if (at == text.size()) return at;
    at += (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') ? 2 : 1;
  }
  size_t end = at;
  while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') ++end;
  if (position.character <= 0) return at;
  return std::min(end, at + static_cast<size_t>(position.character));
}

void ApplyChange(std::u16string& text, const std::optional<Range>& range,
                 std::u16string_view replacement) {
  if (!range) {
    text.assign(replacement);
    return;
  }
  size_t from = OffsetOf(text, range->start);
  size_t to = OffsetOf(text, range->end);
  // RangeOf does not order the two ends, and without the swap the unsigned length would wrap and
  // the replacement would remove the rest of the text.
  if (to < from) std::swap(from, to);
  text.replace(from, to - from, replacement);
}

bool Contains(const Range& range, Position p) {
  auto before = [](Position a, Position b) {
    return a.line < b.line || (a.line == b.line && a.character <= b.character);
  };
  return before(range.start, p) && before(p, range.end);
}

std::optional<Position> PositionOf(const cli::JsonNode* node) {
  if (node == nullptr) return std::nullopt;
  const std::optional<int64_t> line = WholeNumber(node->Member("line"));
  const std::optional<int64_t> character = WholeNumber(node->Member("character"));
  if (!line || !character || *line < 0 || *character < 0) return std::nullopt;
  return Position{*line, *character};
}

std::optional<Range> RangeOf(const cli::JsonNode* node) {
  if (node == nullptr) return std::nullopt;
  const std::optional<Position> start = PositionOf(node->Member("start"));
  const std::optional<Position> end = PositionOf(node->Member("end"));
  if (!start || !end) return std::nullopt;
  return Range{*start, *end};
}

std::string PositionJson(Position p) {
  return "{\"line\":" + std::to_string(p.line) + ",\"character\":" + std::to_string(p.character) +
         "}";
}

std::string RangeJson(const Range& range) {
  return "{\"start\":" + PositionJson(range.start) + ",\"end\":" + PositionJson(range.end) + "}";
}

}  // namespace qorvex::lsp
