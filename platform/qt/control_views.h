// The view of any in-memory control, by its kind: the widget that shows it
// and forwards what the user does to it. Null for a kind without a view.
#pragma once

#include <QWidget>

#include "platform/controls/control.h"

namespace qorvex::qt {

QWidget* MakeControlView(Control& control, QWidget* parent);

}  // namespace qorvex::qt
