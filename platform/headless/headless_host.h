// The host services of an environment without a screen, for the command
// line and the tests: a windows collection whose tool windows are never
// shown but keep their state, the command bar "View" (unless left out) and
// the Events object. There are no code panes.
#pragma once

#include <memory>
#include <string>

#include "platform/headless/headless_command_bars.h"
#include "platform/headless/headless_windows.h"
#include "source/host_services.h"

namespace qorvex::headless {

struct HeadlessHostOptions {
  bool view_bar = true;  // a host without one shows how an add-in copes
};

class HeadlessHost : public HostServices {
 public:
  // Tool windows' documents come from `registry`, which must outlive this.
  explicit HeadlessHost(const ClassRegistry& registry, HeadlessHostOptions options = {});

  std::shared_ptr<qorvex::CodePane> CodePaneFor(VBComponent&) override { return nullptr; }
  HeadlessWindows* Windows() override { return &windows_; }
  HeadlessCommandBars* CommandBars() override { return &command_bars_; }
  HeadlessEvents* Events() override { return &events_; }

 private:
  HeadlessWindows windows_;
  HeadlessCommandBars command_bars_;
  HeadlessEvents events_;
};

// The environment's object for an add-in of this host.
class HeadlessAddIn : public AddIn {
 public:
  explicit HeadlessAddIn(std::u16string prog_id) : prog_id_(std::move(prog_id)) {}
  std::u16string ProgId() const override { return prog_id_; }

 private:
  std::u16string prog_id_;
};

}  // namespace qorvex::headless
