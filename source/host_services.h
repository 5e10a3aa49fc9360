// What only a host of the environment has: code panes, windows, the tool
// windows, the command bars and their events, and the per-user settings
// store. The engine never depends on them; the object model hands them out
// only when a host is attached. The desktop host implements them with Qt
// widgets, the command line with a headless host.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "source/checked_int.h"
#include "source/subscribers.h"

namespace qorvex {

class VBComponent;

// A failure of a host operation (a tool window that cannot be created, a
// setting that cannot be written); its text is the error's description.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Window {
 public:
  virtual ~Window() = default;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetFocus() = 0;
  virtual void Close() = 0;
};

class CodePane {
 public:
  virtual ~CodePane() = default;
  virtual void SetSelection(int64_t start_line, int64_t start_column, int64_t end_line,
                            int64_t end_column) = 0;
  virtual void SetTopLine(int64_t line) = 0;
  virtual void Show() = 0;
  virtual std::shared_ptr<qorvex::Window> Window() = 0;
};

// The document a tool window hosts (a user document of the add-in). The host
// creates it by its class identifier through the class registry and hands
// it back from CreateToolWindow.
class UserDocument {
 public:
  virtual ~UserDocument() = default;
};

// The environment's object for one add-in (AddInInst).
class AddIn {
 public:
  virtual ~AddIn() = default;
  virtual std::u16string ProgId() const = 0;
};

// The platform's registration of public classes, as a library registers
// them: the library's description, and for each class identifier
// ("Library.Class") the class's description and a function that creates
// an instance. The host creates add-ins and documents through it.
class ClassRegistry {
 public:
  struct Class {
    std::u16string prog_id;
    std::u16string description;  // empty when the class has none
  };
  using DocumentFactory = std::function<std::shared_ptr<UserDocument>()>;

  void RegisterLibrary(std::u16string name, std::u16string description) {
    libraries_[std::move(name)] = std::move(description);
  }
  // The description of the library `name`; empty when it has none or is not
  // registered.
  std::u16string LibraryDescription(const std::u16string& name) const {
    auto it = libraries_.find(name);
    return it == libraries_.end() ? std::u16string() : it->second;
  }

  // Registers (or registers again) the class `prog_id`, whose instances are
  // T's.
  template <class T>
  void Register(std::u16string prog_id, std::u16string description,
                std::function<std::shared_ptr<T>()> create) {
    Entry entry{std::move(description), [create] { return std::any(create()); }, nullptr};
    if constexpr (std::is_base_of_v<UserDocument, T>) {
      entry.create_document = [create]() -> std::shared_ptr<UserDocument> { return create(); };
    }
    auto [it, added] = classes_.insert_or_assign(prog_id, std::move(entry));
    if (added) order_.push_back(std::move(prog_id));
  }
  void RegisterDocument(std::u16string prog_id, DocumentFactory factory) {
    Register<UserDocument>(std::move(prog_id), u"", std::move(factory));
  }

  // A new instance of the class; HostError when the class is not
  // registered, or when its instances are no T's.
  template <class T>
  std::shared_ptr<T> Create(const std::u16string& prog_id) const {
    std::any created = Find(prog_id).create();
    if (auto* instance = std::any_cast<std::shared_ptr<T>>(&created)) return *instance;
    throw HostError("type mismatch");
  }
  // A new document of that class; HostError when the class is not
  // registered or is no document class.
  std::shared_ptr<UserDocument> CreateDocument(const std::u16string& prog_id) const {
    const Entry& entry = Find(prog_id);
    if (!entry.create_document) throw HostError("type mismatch");
    return entry.create_document();
  }

  // The class's description; empty when it has none or is not registered.
  std::u16string Description(const std::u16string& prog_id) const {
    auto it = classes_.find(prog_id);
    return it == classes_.end() ? std::u16string() : it->second.description;
  }
  // The registered classes, in the order of their first registration.
  std::vector<Class> Classes() const {
    std::vector<Class> classes;
    for (const std::u16string& id : order_) classes.push_back({id, classes_.at(id).description});
    return classes;
  }

 private:
  struct Entry {
    std::u16string description;
    std::function<std::any()> create;  // a std::shared_ptr<T>
    DocumentFactory create_document;   // null unless T is a document
  };
  const Entry& Find(const std::u16string& prog_id) const {
    auto it = classes_.find(prog_id);
    if (it == classes_.end()) throw HostError("class not registered");
    return it->second;
  }

  std::map<std::u16string, std::u16string> libraries_;
  std::map<std::u16string, Entry> classes_;
  std::vector<std::u16string> order_;
};

// The environment's window collection.
class Windows {
 public:
  virtual ~Windows() = default;
  // Creates a dockable tool window, hidden, hosting a new document of class
  // `prog_id`, which `document` receives. The host keeps the window's
  // docking place under `position_key`. HostError when it cannot.
  virtual std::shared_ptr<Window> CreateToolWindow(AddIn& addin, const std::u16string& prog_id,
                                                   const std::u16string& caption,
                                                   const std::u16string& position_key,
                                                   std::shared_ptr<UserDocument>& document) = 0;
};

enum : int16_t { kControlButton = 1 };

class CommandBarControl {
 public:
  virtual ~CommandBarControl() = default;
  virtual std::u16string Caption() const = 0;
  virtual void SetCaption(const std::u16string& caption) = 0;
  // Removes the control from its bar.
  virtual void Delete() = 0;
};

class CommandBarControls {
 public:
  virtual ~CommandBarControls() = default;
  // A new control of `type` after the bar's existing ones.
  virtual std::shared_ptr<CommandBarControl> Add(int16_t type) = 0;
  virtual int64_t Count() const = 0;
  virtual std::shared_ptr<CommandBarControl> Item(int64_t k) const = 0;  // 1-based
};

class CommandBar {
 public:
  virtual ~CommandBar() = default;
  virtual std::u16string Name() const = 0;
  virtual CommandBarControls& Controls() = 0;
};

class CommandBars {
 public:
  virtual ~CommandBars() = default;
  // The command bar of that name, or null when there is none.
  virtual std::shared_ptr<CommandBar> Item(const std::u16string& name) = 0;
};

// The click source of one command-bar control. A subscriber holds the
// connection; the click reaches it while the connection lives.
class CommandBarEvents {
 public:
  using ClickHandler =
      std::function<void(CommandBarControl& control, VbBool& handled, VbBool& cancel_default)>;
  using Connection = Subscribers<ClickHandler>::Connection;

  Connection ConnectClick(ClickHandler handler) { return handlers_.Add(std::move(handler)); }
  // What the host calls when the control is clicked.
  void RaiseClick(CommandBarControl& control) {
    VbBool handled = kVbFalse, cancel_default = kVbFalse;
    for (const auto& handler : handlers_.Snapshot()) (*handler)(control, handled, cancel_default);
  }

 private:
  Subscribers<ClickHandler> handlers_;
};

// The root's Events object.
class Events {
 public:
  virtual ~Events() = default;
  // The click source of `control` (the same one for the same control).
  virtual std::shared_ptr<qorvex::CommandBarEvents> CommandBarEvents(CommandBarControl& control) = 0;
};

// Per-user values keyed by application title, section and key.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored value, or `default_value` when the file, section or key is missing.
  virtual std::u16string GetSetting(const std::u16string& application, const std::u16string& section,
                                    const std::u16string& key,
                                    const std::u16string& default_value) = 0;
  // Stores the value; HostError naming the file and the reason when that fails.
  virtual void SaveSetting(const std::u16string& application, const std::u16string& section,
                           const std::u16string& key, const std::u16string& value) = 0;
};

class HostServices {
 public:
  virtual ~HostServices() = default;
  // The code pane showing the component's code module, or null.
  virtual std::shared_ptr<qorvex::CodePane> CodePaneFor(VBComponent& component) = 0;
  // The environment's windows, command bars and events; null where this
  // host has none.
  virtual qorvex::Windows* Windows() { return nullptr; }
  virtual qorvex::CommandBars* CommandBars() { return nullptr; }
  virtual qorvex::Events* Events() { return nullptr; }
};

}  // namespace qorvex
