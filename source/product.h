// The product's name as every window, message box and menu entry shows it.
#pragma once

namespace qorvex {

inline constexpr char16_t kProductTitle[] = u"pentavio Qorvex";

}  // namespace qorvex
