// A combo box's entries as text, to tell whether a new list of choices
// differs from the one shown.
#pragma once

#include <QComboBox>
#include <QStringList>

namespace qorvex::qt {

inline QStringList ItemTexts(const QComboBox& box) {
  QStringList texts;
  for (int i = 0; i < box.count(); ++i) texts << box.itemText(i);
  return texts;
}

}  // namespace qorvex::qt
