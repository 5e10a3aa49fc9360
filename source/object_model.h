// The environment's object model as the add-in calls it: VBE, VBProjects,
// VBProject, VBComponents, VBComponent, CodeModule, Member. Collections are
// 1-based and give the same order by position and by enumeration; a failing
// call raises ObjectModelError. Objects are shared, so they stay valid while
// something holds them, even after their project is removed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "source/collection_events.h"
#include "source/file_line_map.h"
#include "source/host_services.h"
#include "source/line_store.h"
#include "source/name_hash_map.h"

namespace qorvex {

class ObjectModelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Member types and scopes as the IDE reports them.
enum MemberType : int16_t {
  kMemberMethod = 1,
  kMemberProperty = 2,
  kMemberVariable = 3,
  kMemberEvent = 4,
  kMemberConstant = 5,
};
enum MemberScope : int16_t { kScopePrivate = 1, kScopePublic = 2, kScopeFriend = 3 };

// Component types.
enum ComponentType : int16_t {
  kStdModule = 1,
  kClassModule = 2,
  kResFile = 4,
  kForm = 5,
  kMDIForm = 6,
  kPropertyPage = 7,
  kUserControl = 8,
  kDocObject = 9,
  kRelatedDocument = 10,
  kActiveXDesigner = 11,
};

// Procedure kinds: 0 Sub or Function, 1 Property Let, 2 Property Set, 3 Property Get.
enum ProcKind : int16_t { kProcPlain = 0, kProcLet = 1, kProcSet = 2, kProcGet = 3 };

struct Member {
  std::u16string Name;
  MemberType Type{};
  MemberScope Scope{};
  int64_t CodeLocation = 0;
};

// One procedure header with its block, in header order.
struct Procedure {
  std::u16string Name;
  ProcKind Kind = kProcPlain;
  int64_t StartLine = 0;   // first line of its block
  int64_t CountLines = 0;  // lines of its block
  int64_t BodyLine = 0;    // line of its header
};

// What the loader finds in a file; a CodeModule is built from it.
struct CodeModuleContent {
  LineStore lines;         // code lines, without terminators
  FileLineMap file_lines;  // file line of each code line
  int64_t declaration_lines = 0;
  std::vector<Member> members;        // in declaration order
  std::vector<Procedure> procedures;  // in header order
};

class VBComponent;

class CodeModule {
 public:
  CodeModule() = default;
  explicit CodeModule(CodeModuleContent content);
  // Lives in its component: its index views its own keys.
  CodeModule(const CodeModule&) = delete;
  CodeModule& operator=(const CodeModule&) = delete;

  // `count` lines from `start`, joined by CR LF as the IDE does.
  std::u16string Lines(int64_t start, int64_t count) const;
  // Line L (1-based) without copying it; read for every line measured.
  std::u16string_view Line(int64_t line) const {
    if (line < 1 || line > CountOfLines()) ThrowLineOutOfRange();
    return content_.lines[static_cast<size_t>(line - 1)];
  }
  int64_t CountOfLines() const { return static_cast<int64_t>(content_.lines.size()); }
  int64_t CountOfDeclarationLines() const { return content_.declaration_lines; }
  const std::vector<Member>& Members() const { return content_.members; }

  // Looked up without regard to case; raise ObjectModelError when the module
  // holds no procedure of that name and kind. The first of two equal answers.
  int64_t ProcStartLine(std::u16string_view name, ProcKind kind) const;
  int64_t ProcCountLines(std::u16string_view name, ProcKind kind) const;
  int64_t ProcBodyLine(std::u16string_view name, ProcKind kind) const;
  // Whether a procedure of that name and kind exists, without raising.
  const Procedure* FindProcedure(std::u16string_view name, ProcKind kind) const;

  // The pane that shows this module in a desktop host; null without one.
  std::shared_ptr<qorvex::CodePane> CodePane() const;

  const std::vector<Procedure>& Procedures() const { return content_.procedures; }
  // File line that code line L came from (0 when out of range).
  int64_t FileLineOf(int64_t line) const;

 private:
  [[noreturn]] static void ThrowLineOutOfRange();
  friend class VBComponent;
  const Procedure& Require(std::u16string_view name, ProcKind kind) const;

  CodeModuleContent content_;
  // Lower-cased name, a NUL and the kind -> procedure. The keys stand one
  // after another in keys_, which the index views.
  std::u16string keys_;
  NameHashMap<size_t> index_;
  VBComponent* owner_ = nullptr;
};

// A 1-based collection of shared objects with its events. The host side
// (loader, desktop host, tests) changes it through Add, Remove and Rename,
// which raise the events as the IDE does. The host attached to the
// collection is attached to every item in it.
template <class T>
class ObjectCollection {
 public:
  int64_t Count() const { return static_cast<int64_t>(items_.size()); }
  const std::shared_ptr<T>& Item(int64_t k) const {
    if (k < 1 || k > Count()) throw ObjectModelError("subscript out of range");
    return items_[static_cast<size_t>(k - 1)];
  }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  CollectionEvents<T>& Events() { return events_; }

  // Appends the item (the IDE places a new item last), then ItemAdded.
  void Add(std::shared_ptr<T> item);
  // ItemRemoved while item k is still in the collection, then its removal.
  void Remove(int64_t k);
  void Rename(int64_t k, std::u16string new_name);
  void SetHost(const std::shared_ptr<HostServices>& host);

 private:
  std::vector<std::shared_ptr<T>> items_;
  CollectionEvents<T> events_;
  std::shared_ptr<HostServices> host_;
};

class VBComponent {
 public:
  VBComponent(std::u16string name, ComponentType type, CodeModuleContent content,
              std::string file = {});
  VBComponent(const VBComponent&) = delete;
  VBComponent& operator=(const VBComponent&) = delete;

  const std::u16string& Name() const { return name_; }
  ComponentType Type() const { return type_; }
  qorvex::CodeModule& CodeModule() { return code_module_; }
  const qorvex::CodeModule& CodeModule() const { return code_module_; }
  // The component's file relative to its project's folder, '/'-separated.
  const std::string& File() const { return file_; }

  void SetHost(std::shared_ptr<HostServices> host) { host_ = std::move(host); }
  const std::shared_ptr<HostServices>& Host() const { return host_; }

 private:
  friend class ObjectCollection<VBComponent>;  // renames it
  std::u16string name_;
  ComponentType type_;
  qorvex::CodeModule code_module_;
  std::string file_;
  std::shared_ptr<HostServices> host_;
};

using VBComponents = ObjectCollection<VBComponent>;

class VBProject {
 public:
  explicit VBProject(std::u16string name, std::string file = {});
  VBProject(const VBProject&) = delete;
  VBProject& operator=(const VBProject&) = delete;

  const std::u16string& Name() const { return name_; }
  qorvex::VBComponents& VBComponents() { return components_; }
  // The project file as the user gave it (see the inspect command).
  const std::string& File() const { return file_; }
  // Attaches a host to the project's components.
  void SetHost(const std::shared_ptr<HostServices>& host) { components_.SetHost(host); }

 private:
  friend class ObjectCollection<VBProject>;  // renames it
  std::u16string name_;
  std::string file_;
  qorvex::VBComponents components_;
};

using VBProjects = ObjectCollection<VBProject>;

extern template class ObjectCollection<VBComponent>;
extern template class ObjectCollection<VBProject>;

// The root object.
class VBE {
 public:
  qorvex::VBProjects& VBProjects() { return projects_; }
  // Attaches a host; code panes, windows and command bars exist only with one.
  void SetHost(std::shared_ptr<HostServices> host) {
    projects_.SetHost(host);
    host_ = std::move(host);
  }
  const std::shared_ptr<HostServices>& Host() const { return host_; }
  // The host's windows, command bars and events; ObjectModelError without them.
  qorvex::Windows& Windows() const;
  qorvex::CommandBars& CommandBars() const;
  qorvex::Events& Events() const;

 private:
  qorvex::VBProjects projects_;
  std::shared_ptr<HostServices> host_;
};

}  // namespace qorvex
