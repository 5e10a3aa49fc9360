// Without libxcb: Qt's flags decide the frames alone.
#include "platform/qt/window_frame_hints.h"

namespace qorvex::qt {

bool AskForFrame(QWidget&, FrameButtons, bool) { return false; }
void FrameMessageBoxes() {}

}  // namespace qorvex::qt
