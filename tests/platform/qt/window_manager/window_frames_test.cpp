// The frames a real window manager (openbox, under Xvfb) gives the host's
// windows, read back from what it tells about them: the progress form has
// a title bar alone and stays out of the task bar; a message box offers
// closing and nothing else, and takes the focus. What the window manager
// allows is its _NET_WM_ALLOWED_ACTIONS; the pixels are the screen's.
#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "metrics/progress_form.h"
#include "platform/controls/simple_controls.h"
#include "platform/qt/desktop_runtime.h"
#include "platform/qt/form_dialog.h"
#include "platform/qt/window_frame_hints.h"

namespace qorvex::qt::testing {
namespace {

xcb_connection_t* Connection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

std::string AtomName(xcb_atom_t atom) {
  const auto cookie = xcb_get_atom_name(Connection(), atom);
  std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> reply(
      xcb_get_atom_name_reply(Connection(), cookie, nullptr), &std::free);
  if (!reply) return "";
  return std::string(xcb_get_atom_name_name(reply.get()),
                     static_cast<size_t>(xcb_get_atom_name_name_length(reply.get())));
}

// The names of the atoms in a property of the window.
std::vector<std::string> AtomsOf(const QWidget& window, const char* property) {
  const auto name_cookie =
      xcb_intern_atom(Connection(), 0, static_cast<uint16_t>(std::strlen(property)), property);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> name(
      xcb_intern_atom_reply(Connection(), name_cookie, nullptr), &std::free);
  const auto cookie = xcb_get_property(Connection(), 0, static_cast<xcb_window_t>(window.winId()),
                                       name->atom, XCB_ATOM_ATOM, 0, 1024);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(Connection(), cookie, nullptr), &std::free);
  std::vector<std::string> names;
  if (!reply || reply->format != 32) return names;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  for (int k = 0; k < xcb_get_property_value_length(reply.get()) / 4; ++k) {
    names.push_back(AtomName(atoms[k]));
  }
  return names;
}

xcb_atom_t Atom(const char* name) {
  const auto cookie = xcb_intern_atom(Connection(), 0, static_cast<uint16_t>(std::strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(Connection(), cookie, nullptr), &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Asks the window manager to close the window, as its close button does.
void CloseThroughTheWindowManager(const QWidget& window) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window.winId());
  message.type = Atom("_NET_CLOSE_WINDOW");
  message.data.data32[1] = 2;  // from a pager or the like: the user's request
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
  xcb_send_event(Connection(), 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(Connection());
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// What the window manager allows, once it has managed the window.
std::vector<std::string> AllowedActions(const QWidget& window) {
  QElapsedTimer waited;
  waited.start();
  std::vector<std::string> actions;
  while ((actions = AtomsOf(window, "_NET_WM_ALLOWED_ACTIONS")).empty() && waited.elapsed() < 5000) {
    QTest::qWait(20);
  }
  return actions;
}

// Whether the window's area on the screen shows more than one colour: a
// window that was never painted is one black rectangle.
bool PaintedOnScreen(const QWidget& window) {
  const QRect area(window.mapToGlobal(QPoint(0, 0)), window.size());
  const QImage shot =
      window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
  if (const char* folder = std::getenv("QORVEX_SCREENSHOTS")) {
    window.screen()->grabWindow(0).save(QString(folder) + "/" + window.windowTitle() + ".png");
  }
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      if (shot.pixel(x, y) != shot.pixel(0, 0)) return true;
    }
  }
  return false;
}

struct PlainWindow : ControlWindow {
  QWidget* Widget() override { return &widget; }
  void SuspendRepaint() override {}
  void ResumeRepaint() override {}
  QWidget widget;
};

TEST(WindowFramesTest, TheProgressFormHasATitleBarAloneAndStaysOutOfTheTaskBar) {
  DesktopRuntime desktop;
  PlainWindow owner;
  Label owner_control;
  desktop.Windows().Register(owner_control, owner);
  owner.widget.resize(800, 500);
  owner.widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner.widget));

  VbBool cancel = kVbFalse;
  FrmAnalyse form(cancel);
  desktop.Runtime().forms->FormCreated(form);
  form.Form_Load();
  form.ShowModeless(&owner_control);
  FormDialog* dialog = desktop.Forms().DialogOf(form);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));

  const std::vector<std::string> actions = AllowedActions(*dialog);
  ASSERT_FALSE(actions.empty()) << "no window manager";
  EXPECT_TRUE(Has(actions, "_NET_WM_ACTION_MOVE"));
  for (const char* refused : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                              "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE",
                              "_NET_WM_ACTION_FULLSCREEN"}) {
    EXPECT_FALSE(Has(actions, refused)) << refused;
  }
  const std::vector<std::string> states = AtomsOf(*dialog, "_NET_WM_STATE");
  EXPECT_TRUE(Has(states, "_NET_WM_STATE_SKIP_TASKBAR"));
  QTest::qWait(200);
  EXPECT_TRUE(PaintedOnScreen(*dialog));
  // The close button openbox keeps does nothing to a form without a control box.
  CloseThroughTheWindowManager(*dialog);
  QTest::qWait(300);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(cancel, kVbFalse);

  // Shown again after its style changed (new flags hide a window), it
  // keeps that frame.
  form.SetStyle(form.Style());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  EXPECT_FALSE(Has(AllowedActions(*dialog), "_NET_WM_ACTION_MINIMIZE"));
  form.Unload();
}

TEST(WindowFramesTest, AMessageBoxOffersClosingAloneAndTakesTheFocus) {
  FrameMessageBoxes();
  QWidget owner;
  owner.resize(800, 500);
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  QMessageBox box(QMessageBox::Information, "Nachricht", "Das Add-In wurde erfolgreich registriert.",
                  QMessageBox::Ok, &owner);
  box.open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

  const std::vector<std::string> actions = AllowedActions(box);
  ASSERT_FALSE(actions.empty()) << "no window manager";
  EXPECT_TRUE(Has(actions, "_NET_WM_ACTION_CLOSE"));
  for (const char* refused : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                              "_NET_WM_ACTION_MAXIMIZE_VERT"}) {
    EXPECT_FALSE(Has(actions, refused)) << refused;
  }
  EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
  QTest::qWait(200);
  EXPECT_TRUE(PaintedOnScreen(box));
  // Its close button closes it, as Esc does.
  CloseThroughTheWindowManager(box);
  QElapsedTimer waited;
  waited.start();
  while (box.isVisible() && waited.elapsed() < 3000) QTest::qWait(20);
  EXPECT_FALSE(box.isVisible());
}

}  // namespace
}  // namespace qorvex::qt::testing
