// The environment's tool windows: dock widgets of the main window, each
// hosting a document that the class registry makes and a view of it that
// the view factory makes. A dock is named by its position key, so the main
// window's saved state brings a tool window back to its place; a closed
// tool window leaves its (hidden, empty) dock behind to keep that place for
// the next window with the same key.
#pragma once

#include <QDockWidget>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

#include "source/host_services.h"

namespace qorvex::qt {

// Makes the widget that shows a document, with `parent` as its parent; the
// view must not outlive the document (it is deleted first).
using DocumentViewFactory = std::function<QWidget*(UserDocument& document, QWidget* parent)>;

class DockToolWindow : public qorvex::Window {
 public:
  // `unplaced`: the dock has no saved place; it takes its view's size when
  // it is first shown.
  DockToolWindow(QDockWidget* dock, std::shared_ptr<UserDocument> document, bool unplaced)
      : dock_(dock), document_(std::move(document)), unplaced_(unplaced) {}
  bool Visible() const override;
  void SetVisible(bool visible) override;
  void SetFocus() override;
  // Deletes the view, releases the document and hides the dock.
  void Close() override;

  bool Closed() const { return document_ == nullptr; }
  QDockWidget* Dock() const { return dock_; }

 private:
  void RequireOpen() const;

  QPointer<QDockWidget> dock_;
  std::shared_ptr<UserDocument> document_;
  bool unplaced_;
};

class DockToolWindows : public qorvex::Windows {
 public:
  DockToolWindows(QMainWindow& main_window, const ClassRegistry& classes,
                  DocumentViewFactory views);
  ~DockToolWindows() override;

  std::shared_ptr<qorvex::Window> CreateToolWindow(
      AddIn& addin, const std::u16string& prog_id, const std::u16string& caption,
      const std::u16string& position_key, std::shared_ptr<UserDocument>& document) override;

  // The dock kept under that position key, or null.
  QDockWidget* DockOf(const std::u16string& position_key) const;
  // Empty hidden docks for the keys of tool windows an earlier start had,
  // made before the main window's saved layout is restored: the layout
  // then keeps their places, also through starts that create no window
  // under a key (a dock the layout knows only by name comes back as a
  // scrap). Keys() are those to keep.
  void KeepPlaces(const QStringList& position_keys);
  QStringList Keys() const;
  // The dock a tool window without a saved place is tabbed with (the
  // host's "Meldungen"), so that the two never split the bottom's width.
  void PlaceNewBeside(QDockWidget* dock) { beside_ = dock; }
  // Hides the docks that host no open tool window (the restored layout
  // shows those that were visible).
  void HideEmptyDocks();
  // Closes every open tool window: views first, then their documents.
  void CloseAll();

 private:
  // Docks a dock without a place at the bottom, tabbed with the one set
  // beside it while that is at the bottom.
  void DockUnplaced(QDockWidget* dock);

  struct Place {
    QPointer<QDockWidget> dock;
    std::shared_ptr<DockToolWindow> window;  // the environment owns its tool windows
  };

  QMainWindow& main_window_;
  const ClassRegistry& classes_;
  DocumentViewFactory views_;
  std::map<std::u16string, Place> places_;
  QPointer<QDockWidget> beside_;
};

}  // namespace qorvex::qt
