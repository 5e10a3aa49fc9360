// Services of the user-interface runtime: pending-event processing, message
// boxes, the screen with its mouse pointer, suspending a window's repainting,
// and the forms a document creates for a while. Each is an interface with a
// headless default; the desktop host and the command line supply their own,
// tests script them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/controls/control.h"

namespace qorvex {

class EventPump {
 public:
  virtual ~EventPump() = default;
  // Lets pending user-interface events run (DoEvents).
  virtual void DoEvents() = 0;
};

class NullEventPump : public EventPump {
 public:
  void DoEvents() override {}
};

// Runs a scripted user action at the n-th poll (1-based), so a test can press
// "Abbrechen" at the third poll.
class ScriptedEventPump : public EventPump {
 public:
  void At(int64_t poll, std::function<void()> action) { actions_[poll] = std::move(action); }
  void DoEvents() override;
  int64_t Polls() const { return polls_; }

 private:
  std::map<int64_t, std::function<void()>> actions_;
  int64_t polls_ = 0;
};

enum : int32_t { kVbOkOnly = 0, kVbCritical = 16, kVbInformation = 64 };

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  virtual void Show(const std::u16string& text, int32_t style, const std::u16string& title) = 0;
};

class RecordingMessageBox : public MessageBoxService {
 public:
  struct Message {
    std::u16string text;
    int32_t style;
    std::u16string title;
  };
  void Show(const std::u16string& text, int32_t style, const std::u16string& title) override {
    messages.push_back({text, style, title});
  }
  std::vector<Message> messages;
};

class RepaintLock {
 public:
  virtual ~RepaintLock() = default;
  // LockWindowUpdate: suspends repainting of `window`; null resumes it.
  virtual void LockWindowUpdate(const Control* window) = 0;
};

class RecordingRepaintLock : public RepaintLock {
 public:
  void LockWindowUpdate(const Control* window) override { locked = window; }
  const Control* locked = nullptr;
};

enum : int16_t { kMousePointerDefault = 0, kMousePointerHourglass = 11 };

// The screen: its size is the control's, 1024 x 768 pixels at 15 twips per
// pixel unless a host sets its own.
class Screen : public Control {
 public:
  Screen() { Move(0, 0, 15360, 11520); }
  int16_t MousePointer() const { return mouse_pointer_; }
  void SetMousePointer(int16_t pointer);

 private:
  int16_t mouse_pointer_ = kMousePointerDefault;
};

class Form;

// Hears of each form that a document creates and frees again (the progress
// form of a run): right after it is built, before it is loaded, placed or
// shown, so that a host can attach to it and its controls; and before it is
// freed, after it was unloaded.
class FormObserver {
 public:
  virtual ~FormObserver() = default;
  virtual void FormCreated(Form& form) = 0;
  virtual void FormClosed(Form& form) = 0;
};

class NullFormObserver : public FormObserver {
 public:
  void FormCreated(Form&) override {}
  void FormClosed(Form&) override {}
};

// The services a document uses; every pointer is set (defaults included).
class UiRuntime {
 public:
  UiRuntime();
  UiRuntime(const UiRuntime&) = delete;
  UiRuntime& operator=(const UiRuntime&) = delete;
  Screen screen;
  EventPump* events;
  MessageBoxService* messages;
  RepaintLock* repaint;
  FormObserver* forms;

 private:
  NullEventPump default_events_;
  RecordingMessageBox default_messages_;
  RecordingRepaintLock default_repaint_;
  NullFormObserver default_forms_;
};

}  // namespace qorvex
