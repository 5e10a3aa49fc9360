// The frame hints on X11, written with xcb on Qt's own connection.
#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/qt/window_frame_hints.h"

namespace qorvex::qt {
namespace {

// The Motif hints' fields and bits.
constexpr uint32_t kMwmFunctions = 1, kMwmDecorations = 2;
constexpr uint32_t kMwmFuncMove = 4, kMwmFuncClose = 32;
constexpr uint32_t kMwmDecorBorder = 2, kMwmDecorTitle = 8, kMwmDecorMenu = 16;

// Asks the server for the atom of a name and waits for the answer; the 0 lets the server create a
// name it does not know yet. The reply is allocated with malloc, hence std::free. A failed request
// gives XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::vector<xcb_atom_t> Atoms(xcb_connection_t* connection, xcb_window_t window,
                              xcb_atom_t property) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, cookie, nullptr), &std::free);
  // A property that is not set comes back with another type and so gives an empty list, as does a
  // failed request.
  if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM) return {};
  const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes and an atom takes four: 12 bytes make 3 atoms.
  return std::vector<xcb_atom_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

void SetAtoms(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
              const std::vector<xcb_atom_t>& atoms) {
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32,
                      static_cast<uint32_t>(atoms.size()), atoms.data());
}

// Watches the whole application's events, so that message boxes opened by Qt's static functions
// are framed as well. The filter sees Show before the box does, and returning false lets the event
// go on to it.
class MessageBoxFrames : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(target); box != nullptr && box->isWindow()) {
        AskForFrame(*box, FrameButtons::kClose, false);
      }
    }
    return false;
  }
};

}  // namespace

bool AskForFrame(QWidget& window, FrameButtons buttons, bool in_taskbar) {
  // Only on Qt's xcb platform: the offscreen one may answer for X11 too,
  // without a connection of its own.
  if (QGuiApplication::platformName() != u"xcb" || !window.isWindow()) return false;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return false;
  // winId() creates the native window if there is none yet, so there is an id to set properties
  // on.
  const auto id = static_cast<xcb_window_t>(window.winId());
  const bool close = buttons == FrameButtons::kClose;

  // A toolbar's frame, where the window manager knows the type; else what
  // Qt would have said.
  SetAtoms(connection, id, Atom(connection, "_NET_WM_WINDOW_TYPE"),
           {Atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
            Atom(connection, close ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_UTILITY")});

  const xcb_atom_t motif = Atom(connection, "_MOTIF_WM_HINTS");
  // The first field says which of the others count, here functions and decorations. With a close
  // button the fields are 3, 36 and 26, without it 3, 4 and 10. Resizing, minimising and
  // maximising are in neither set.
  const uint32_t hints[5] = {kMwmFunctions | kMwmDecorations,
                             kMwmFuncMove | (close ? kMwmFuncClose : 0),
                             kMwmDecorBorder | kMwmDecorTitle | (close ? kMwmDecorMenu : 0), 0, 0};
  // This property has its own name as its type, so the atom is passed twice.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, 5, hints);

  if (!in_taskbar) {
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    // SetAtoms replaces the whole property, so the states already there are read first and written
    // back with the two added. An atom already in the list is not added again: one skip state
    // present means one more entry, not two.
    std::vector<xcb_atom_t> states = Atoms(connection, id, state);
    for (const char* skip : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
      const xcb_atom_t atom = Atom(connection, skip);
      if (std::find(states.begin(), states.end(), atom) == states.end()) states.push_back(atom);
    }
    SetAtoms(connection, id, state, states);
  }
  // xcb only buffers the requests; flushing sends them now, ahead of the mapping that follows the
  // Show event.
  xcb_flush(connection);
  return true;
}

void FrameMessageBoxes() {
  // The static's initialiser runs on the first call only, so further calls install no second
  // filter. The application object must exist by then, as it becomes the filter's parent.
  static MessageBoxFrames* const kFilter = [] {
    auto* filter = new MessageBoxFrames(qApp);
    qApp->installEventFilter(filter);
    return filter;
  }();
  (void)kFilter;
}

}  // namespace qorvex::qt
