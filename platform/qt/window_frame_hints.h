// What the window manager's frame of a top-level window offers, asked for
// through the X11 hints that window managers read. Qt's own flags leave
// openbox drawing minimise, maximise and close on every dialog: openbox
// takes the buttons from the window's type alone (a toolbar's frame has a
// close button and no other), and reads of the Motif hints only whether
// the window is decorated at all. Other window managers (KWin, Mutter,
// xfwm4) follow the Motif hints' functions. So a frame is asked for with
// both: the type first, then those hints, and the task bar's state.
//
// Only where Qt runs on X11 and the host was built with libxcb (Debian's
// libxcb1-dev); elsewhere Qt's flags decide alone.
#pragma once

#include <QWidget>

namespace qorvex::qt {

enum class FrameButtons {
  kNone,   // a title bar alone
  kClose,  // a title bar with its close button alone
};

// Sets the hints on `window`'s native window. Called from its Show event,
// before Qt maps it: Qt adds its own states to those set then, and sets
// the type again only when the window's flags change (which hides it).
// False where there are no X11 hints to set.
bool AskForFrame(QWidget& window, FrameButtons buttons, bool in_taskbar);

// Once per process: every message box is framed with its close button
// alone, as the message boxes of the environment are.
void FrameMessageBoxes();

}  // namespace qorvex::qt
