/*
 * Keeps one dock per position key and lets at most one open tool window use it at a time.
 * CreateToolWindow makes the document, builds its view inside the dock and returns a window that
 * is still hidden; SetVisible shows it and sizes a dock without a restored place once. Close
 * deletes the view before it lets go of the document, and the dock stays in places_ for the next
 * window with that key. KeepPlaces makes such docks ahead of the restored layout, and
 * HideEmptyDocks afterwards hides those without an open window.
 */
#include "platform/qt/tool_windows.h"

#include "platform/qt/qt_text.h"

namespace qorvex::qt {
namespace {

// The widget in `view` that takes the keyboard focus: the view itself, or
// the first of its children that takes it.
QWidget* FocusTarget(QWidget* view) {
  // A focus proxy counts too, because setFocus passes the focus on to it.
  if (view->focusPolicy() != Qt::NoFocus || view->focusProxy() != nullptr) return view;
  for (QWidget* child : view->findChildren<QWidget*>()) {
    if (child->focusPolicy() != Qt::NoFocus && child->isEnabled()) return child;
  }
  return view;
}

}  // namespace

// isHidden asks about the dock alone, so a dock that was shown counts as visible even while the
// main window itself is not on screen.
bool DockToolWindow::Visible() const { return !Closed() && dock_ && !dock_->isHidden(); }

void DockToolWindow::RequireOpen() const {
  // The dock pointer turns null by itself when the main window deletes the dock, which can happen
  // before Close.
  if (Closed() || !dock_) throw HostError("the tool window was closed");
}

void DockToolWindow::SetVisible(bool visible) {
  RequireOpen();
  dock_->setVisible(visible);
  if (!visible) return;
  dock_->raise();
  auto* main_window = qobject_cast<QMainWindow*>(dock_->parentWidget());
  if (unplaced_ && main_window != nullptr && dock_->widget() != nullptr && !dock_->isFloating()) {
    // Docked below or above: its height; left or right: its width.
    const bool below_or_above = (main_window->dockWidgetArea(dock_) &
                                 (Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea)) != 0;
    // At most half the main window, so that the code keeps its share on a
    // small screen.
    const QSize hint = dock_->widget()->sizeHint().boundedTo(main_window->size() / 2);
    // With a main window of 1200 by 800 and a hint of 700 by 500 the bound leaves 600 by 400: a
    // dock at the bottom becomes 400 high, one at the side 600 wide.
    main_window->resizeDocks({dock_.data()}, {below_or_above ? hint.height() : hint.width()},
                             below_or_above ? Qt::Vertical : Qt::Horizontal);
  }
  // Cleared by the first showing even if nothing was resized, so that a size the user chooses
  // later is kept.
  unplaced_ = false;
}

void DockToolWindow::SetFocus() {
  RequireOpen();
  dock_->show();
  dock_->raise();
  if (dock_->isFloating()) dock_->activateWindow();
  if (QWidget* view = dock_->widget()) FocusTarget(view)->setFocus(Qt::OtherFocusReason);
}

void DockToolWindow::Close() {
  // Makes a second call harmless; CloseAll relies on it, as places_ still holds windows closed
  // earlier.
  if (Closed()) return;
  if (dock_) {
    dock_->hide();
    delete dock_->widget();
  }
  document_.reset();
}

DockToolWindows::DockToolWindows(QMainWindow& main_window, const ClassRegistry& classes,
                                 DocumentViewFactory views)
    : main_window_(main_window), classes_(classes), views_(std::move(views)) {}

// Callers may still share a window, so its view and document are let go here and not when the last
// holder drops it.
DockToolWindows::~DockToolWindows() { CloseAll(); }

std::shared_ptr<qorvex::Window> DockToolWindows::CreateToolWindow(
    AddIn&, const std::u16string& prog_id, const std::u16string& caption,
    const std::u16string& position_key, std::shared_ptr<UserDocument>& document) {
  Place& place = places_[position_key];
  if (place.window && !place.window->Closed()) {
    throw HostError("a tool window with this position key is open");
  }
  // Made before the dock, so that an exception here leaves no dock behind; the entry without one
  // is skipped by Keys.
  std::shared_ptr<UserDocument> created = classes_.CreateDocument(prog_id);
  const bool new_dock = !place.dock;
  if (new_dock) {
    place.dock = new QDockWidget(&main_window_);
    place.dock->setObjectName(ToQString(position_key));
  }
  QDockWidget* dock = place.dock;
  dock->setWindowTitle(ToQString(caption));
  QWidget* view = views_ ? views_(*created, dock) : nullptr;
  if (view == nullptr) view = new QWidget(dock);
  dock->setWidget(view);
  // Only a new dock is asked to restore its place. One left by an earlier window or made by
  // KeepPlaces stays where it is and is not resized on first showing.
  const bool unplaced = new_dock && !main_window_.restoreDockWidget(dock);
  if (unplaced) DockUnplaced(dock);
  dock->hide();  // a new tool window stays hidden until it is made visible
  auto window = std::make_shared<DockToolWindow>(dock, created, unplaced);
  place.window = window;
  document = std::move(created);
  return window;
}

void DockToolWindows::DockUnplaced(QDockWidget* dock) {
  main_window_.addDockWidget(Qt::BottomDockWidgetArea, dock);
  // If the user has moved the other dock to another side or it is gone, the new one stands alone
  // at the bottom.
  if (beside_ && main_window_.dockWidgetArea(beside_) == Qt::BottomDockWidgetArea) {
    main_window_.tabifyDockWidget(beside_, dock);
  }
}

void DockToolWindows::KeepPlaces(const QStringList& position_keys) {
  for (const QString& key : position_keys) {
    Place& place = places_[key.toStdU16String()];
    if (place.dock) continue;
    place.dock = new QDockWidget(&main_window_);
    place.dock->setObjectName(key);
    DockUnplaced(place.dock);
    place.dock->hide();
  }
}

void DockToolWindows::HideEmptyDocks() {
  for (auto& [key, place] : places_) {
    if (place.dock && (!place.window || place.window->Closed())) place.dock->hide();
  }
}

QStringList DockToolWindows::Keys() const {
  QStringList keys;
  for (const auto& [key, place] : places_) {
    if (place.dock) keys << ToQString(key);
  }
  return keys;
}

QDockWidget* DockToolWindows::DockOf(const std::u16string& position_key) const {
  // Uses find, since the index operator would add an empty entry for an unknown key.
  auto it = places_.find(position_key);
  return it == places_.end() ? nullptr : it->second.dock.data();
}

void DockToolWindows::CloseAll() {
  for (auto& [key, place] : places_) {
    if (place.window) place.window->Close();
  }
}

}  // namespace qorvex::qt
