// Test support: an observer that writes down what the controls it watches
// report, one short line a notice ("rows+ 3-3", "cell 3,2", "value 2/10"),
// so that a test compares a whole sequence of notices with one list.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls/control.h"
#include "platform/controls/form.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/runtime.h"
#include "platform/controls/simple_controls.h"
#include "source/utf.h"

namespace qorvex::testing {

// Turns the notices of watched controls into text lines gathered in one list, in the order they
// arrive. Watch stores a prefix for the control and registers the log as its observer;
// ControlChanged then finds the prefix by the control's address and lets Describe word the notice.
// Some wordings come from the change record alone, others from the control's state at that moment.
// Take hands the list over and leaves it empty, so a test can check one step at a time.
class ChangeLog : public ControlObserver {
 public:
  // Observes `control`; with a name, its lines start with the name and ": ".
  void Watch(Control& control, std::string name = "") {
    // The separator is stored with the name, so an unnamed control has an empty prefix and its
    // lines start with the notice itself. Watching a control again replaces its prefix.
    names_[&control] = name.empty() ? name : name + ": ";
    control.SetObserver(this);
  }

  void ControlChanged(Control& control, const ControlChange& change) override {
    lines.push_back(names_[&control] + Describe(control, change));
  }

  // The lines so far; the log starts anew.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  // Public so that a test can push lines of its own between the notices and check the order of
  // both.
  std::vector<std::string> lines;

 private:
  static std::string Range(const ControlChange& c) {
    return std::to_string(c.first) + "-" + std::to_string(c.last);
  }

  // A stream drops the trailing zeros that std::to_string would print: 2.0 gives "2" and 2.5 gives
  // "2.5". It keeps six significant digits, so 1234567 gives "1.23457e+06".
  static std::string Number(double twips) {
    std::ostringstream out;
    out << twips;
    return out.str();
  }

  // Tries the concrete types in turn; a control of another type gives "?" instead of an error.
  static std::string Caption(const Control& control) {
    if (const auto* label = dynamic_cast<const Label*>(&control)) return ToUtf8(label->Caption());
    if (const auto* button = dynamic_cast<const CommandButton*>(&control)) {
      return ToUtf8(button->Caption());
    }
    if (const auto* form = dynamic_cast<const Form*>(&control)) return ToUtf8(form->Caption());
    return "?";
  }

  static std::string Describe(const Control& control, const ControlChange& c) {
    const std::string first = std::to_string(c.first);
    switch (c.kind) {
      case ControlChange::kEnabled:
        return control.Enabled() ? "enabled" : "disabled";
      case ControlChange::kVisible:
        return control.Visible() ? "visible" : "hidden";
      case ControlChange::kGeometry:
        return "geometry " + Number(control.Left()) + "," + Number(control.Top()) + "," +
               Number(control.Width()) + "," + Number(control.Height());
      case ControlChange::kDestroyed:
        return "destroyed";
      case ControlChange::kCaption:
        return "caption " + Caption(control);
      case ControlChange::kRepaint:
        return "repaint";
      case ControlChange::kEntryInserted:
        return "entry+ " + first;
      case ControlChange::kEntryRemoved:
        return "entry- " + first;
      case ControlChange::kEntryChanged:
        return "entry " + first;
      case ControlChange::kEntriesCleared:
        return "entries cleared";
      case ControlChange::kSelection:
        return "selection " + first;
      case ControlChange::kColumnsAboutToBeInserted:
        return "columns+? " + Range(c);
      case ControlChange::kColumnsInserted:
        return "columns+ " + Range(c);
      case ControlChange::kColumnsAboutToBeRemoved:
        return "columns-? " + Range(c);
      case ControlChange::kColumnsRemoved:
        return "columns- " + Range(c);
      case ControlChange::kRowsAboutToBeInserted:
        return "rows+? " + Range(c);
      case ControlChange::kRowsInserted:
        return "rows+ " + Range(c);
      case ControlChange::kRowsAboutToBeCleared:
        return "clear?";
      case ControlChange::kRowsCleared:
        return "clear";
      case ControlChange::kRowsAboutToBeReordered:
        return "reorder?";
      // The rows follow in the order of new_rows: {2, 0, 1} gives "reorder 2 0 1".
      case ControlChange::kRowsReordered: {
        std::string line = "reorder";
        for (const int64_t row : c.new_rows) line += " " + std::to_string(row);
        return line;
      }
      case ControlChange::kCell:
        return "cell " + first + "," + std::to_string(c.column);
      case ControlChange::kRowTag:
        return "tag " + first;
      case ControlChange::kSort:
        return "sort";
      case ControlChange::kViewMode:
        return "view";
      case ControlChange::kFullRowSelect:
        return "full-row select";
      case ControlChange::kValue: {
        // A reference cast throws std::bad_cast when the sender is no ProgressBar, so a
        // misdirected notice fails loudly, unlike in Caption. The Form and Screen casts below
        // behave the same way.
        const auto& bar = dynamic_cast<const ProgressBar&>(control);
        return "value " + Number(bar.Value()) + "/" + Number(bar.Max());
      }
      case ControlChange::kShown:
        return dynamic_cast<const Form&>(control).Shown() ? "shown" : "unloaded";
      case ControlChange::kStyle:
        return "style";
      case ControlChange::kMousePointer:
        return "pointer " + std::to_string(dynamic_cast<const Screen&>(control).MousePointer());
    }
    // Reached for a kind that has no case above.
    return "?";
  }

  // The addresses serve as keys; the log does not own the controls.
  std::map<const Control*, std::string> names_;
};

}  // namespace qorvex::testing
