// Positions as the language server protocol counts them: a line (0-based)
// and a character offset in that line in UTF-16 code units, which is what
// the measured code is held in. The open documents' texts are kept so, and
// the editor's changes are applied to them by these positions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "report/text/json_document.h"

namespace qorvex::lsp {

struct Position {
  int64_t line = 0;
  int64_t character = 0;
};

struct Range {
  Position start;
  Position end;
};

// The offset in `text` of `position`: lines end at CR LF, LF or CR; a line
// past the end is the end of the text, a character past the end of its
// line is the end of the line (and one inside a CR LF pair is its start).
size_t OffsetOf(std::u16string_view text, Position position);

// Replaces `range` of `text` by `replacement`; no range replaces it all.
void ApplyChange(std::u16string& text, const std::optional<Range>& range,
                 std::u16string_view replacement);

// Whether `position` lies in `range`, its end included (a cursor just
// behind a name is still on it).
bool Contains(const Range& range, Position position);

// The position and range of a json value; none when it is not one.
std::optional<Position> PositionOf(const cli::JsonNode* node);
std::optional<Range> RangeOf(const cli::JsonNode* node);

std::string PositionJson(Position position);
std::string RangeJson(const Range& range);

}  // namespace qorvex::lsp
