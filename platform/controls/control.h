// Base of the in-memory controls: the state every control shares (enabled,
// visible, place and size in twips) and the optional observer that a host
// (the Qt layer) uses to mirror changes. Without an observer a control is
// complete; tests and the command line use it as it is, and a notice costs
// one test of a pointer.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace qorvex {

class ControlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One notice: what changed, and where. Rows and columns of a list view and
// tabs of a tab strip count from 1, entries of a drop-down list from 0, as
// the controls number them. An observer reads a control's state when it
// attaches; the notices tell each change after that, as it happens.
//
// A notice follows its change, except the "about to" notices of the list
// view: they come before the change that their partner follows, with the
// same range, so that a table model can open its insert, removal, reset or
// layout change while the rows are still the old ones, and close it after.
struct ControlChange {
  enum Kind : uint8_t {
    // Any control.
    kEnabled,    // Enabled(); only when it changes
    kVisible,    // Visible(); only when it changes
    kGeometry,   // Left(), Top(), Width(), Height() set, changed or not
    kDestroyed,  // the control goes: only its address is left; the observer is detached after
    kCaption,    // Caption() of a label, command button or form set
    kRepaint,    // Refresh() of a list view or form

    // Drop-down list and tab strip.
    kEntryInserted,   // `first`: the new entry or tab
    kEntryRemoved,    // `first`: the index the entry had
    kEntryChanged,    // `first`: the entry whose text was set
    kEntriesCleared,  // all entries went; only when there were any
    // `first`: the selected entry (-1 none), tab, or list view row (0 none).
    // A removed entry moves the selection of a drop-down list without a click.
    kSelection,

    // List view, in pairs.
    kColumnsAboutToBeInserted,  // `first`..`last`: the columns to come
    kColumnsInserted,           // `first`..`last`
    kColumnsAboutToBeRemoved,   // `first`..`last`: the columns to go
    kColumnsRemoved,            // `first`..`last`
    kRowsAboutToBeInserted,     // `first`..`last`: the rows to come, at the end
    kRowsInserted,              // `first`..`last`, still without sub-items
    kRowsAboutToBeCleared,      // all rows go (a reset); only when there are any
    kRowsCleared,               // RowCount() is 0
    kRowsAboutToBeReordered,    // the sort: the same rows in another order
    kRowsReordered,             // `new_rows`: where each row went
    // List view, one by one.
    kCell,           // `first` (= `last`): the row; `column`: the column, 1 the row text
    kRowTag,         // `first` (= `last`): the row whose Tag() was set
    kSort,           // SortKey(), SortOrder() or Sorted() set
    kViewMode,       // View() set
    kFullRowSelect,  // FullRowSelect() set

    kValue,         // progress bar: Max() or Value() set
    kShown,         // form: Shown() after ShowModeless or Unload
    kStyle,         // form: Style() set
    kMousePointer,  // screen: MousePointer(); only when it changes
  };

  Kind kind;
  int64_t first = 0;
  int64_t last = 0;
  int64_t column = 0;
  // kRowsReordered: new_rows[r - 1] is the row that row r moved to. Valid
  // only during the call.
  std::span<const int64_t> new_rows;
};

class Control;

// Observes any number of controls; each control has at most one observer.
// Whichever side goes first, the other is left without a pointer to it.
class ControlObserver {
 public:
  ControlObserver() = default;
  ControlObserver(const ControlObserver&) = delete;
  ControlObserver& operator=(const ControlObserver&) = delete;
  // Detaches from every control it still observes.
  virtual ~ControlObserver();
  virtual void ControlChanged(Control& control, const ControlChange& change) = 0;

 private:
  friend class Control;
  std::vector<Control*> observed_;
};

class Control {
 public:
  Control() = default;
  // The observer knows its controls by address: a control stays where it is.
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  // Tells the observer (kDestroyed) and detaches it.
  virtual ~Control();

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  // Twips, fractions included: a centred form may stand half a twip off.
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void Move(double left, double top, double width, double height);
  void SetWidth(double width);
  void SetHeight(double height);

  // Replaces the observer; null detaches it.
  void SetObserver(ControlObserver* observer);
  ControlObserver* Observer() const { return observer_; }

 protected:
  void Notify(ControlChange::Kind kind, int64_t first = 0, int64_t last = 0, int64_t column = 0) {
    if (observer_ != nullptr) observer_->ControlChanged(*this, {kind, first, last, column, {}});
  }
  void Notify(const ControlChange& change) {
    if (observer_ != nullptr) observer_->ControlChanged(*this, change);
  }
  // Runs after every setting of the size (Move, SetWidth, SetHeight),
  // changed or not: a container lays out its controls here.
  virtual void Resized() {}

 private:
  friend class ControlObserver;
  void SizeSet();

  bool enabled_ = true;
  bool visible_ = true;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  ControlObserver* observer_ = nullptr;
};

}  // namespace qorvex
