// Classifies the statements of one logical line of a procedure body: counts
// statements, adds decisions to the McCabe complexity and follows the block
// nesting, by the first word of each statement and exact keyword tests.
#pragma once

#include <cstdint>
#include <string_view>

namespace qorvex {

void ClassifyStatements(std::u16string_view logical_line, int16_t& depth, int32_t& Stmts,
                        int32_t& McCabe, int32_t& Indent);

}  // namespace qorvex
