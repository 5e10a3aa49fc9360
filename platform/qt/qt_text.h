// Text between the object model (UTF-16 in std::u16string) and Qt (UTF-16
// in QString): the code units pass unchanged both ways.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace qorvex::qt {

inline QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string ToU16(const QString& text) { return text.toStdU16String(); }

}  // namespace qorvex::qt
