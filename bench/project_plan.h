// The plan of a synthetic project: its components, their sizes and the
// signatures of their procedures, drawn before any text is written so that
// every module can call the public procedures of the others.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qorvex::bench {

enum class ComponentKind { kModule, kClass, kForm, kMdiForm, kUserControl };

enum class ProcKind { kSub, kFunction, kPropertyGet, kPropertyLet, kPropertySet };

enum class Passing { kDefault, kByVal, kByRef };

// Value types the generated code knows how to produce and consume.
enum class ValueType { kLong, kString, kBoolean, kDouble, kVariant, kInteger, kOther };

struct Param {
  std::string_view name;
  std::string_view type_name;  // as written after `As`
  ValueType type = ValueType::kLong;
  Passing passing = Passing::kDefault;
  bool optional = false;
};

struct ProcPlan {
  std::string name;
  ProcKind kind = ProcKind::kSub;
  bool is_public = false;
  bool is_event_handler = false;  // called by the runtime, never by generated code
  ValueType result = ValueType::kLong;  // of a Function or Property Get
  std::vector<Param> params;
  int64_t lines = 0;  // visible lines, header to End line plus the blank line after it
};

// A property of a class or user control: a member variable with a Get and
// a Let (or Set, for an object) procedure.
struct PropertyPlan {
  std::string name;
  std::string_view type_name;
  ValueType type = ValueType::kLong;
  bool is_object = false;
};

// A control on a form's or user control's designer; `parent` is the index of
// the frame or menu that holds it, -1 for the form itself.
struct ControlPlan {
  std::string name;
  std::string_view type;  // VB.CommandButton, MSComctlLib.ListView, ...
  int parent = -1;
};

struct ModulePlan {
  std::string name;
  std::string stem;  // the name without its prefix; unique in the project
  ComponentKind kind = ComponentKind::kModule;
  std::string file;  // relative to the project folder, with '\' as the .vbp writes it
  int64_t target_lines = 0;
  int64_t declaration_lines = 0;
  std::vector<ControlPlan> controls;  // designer controls, in designer order
  std::vector<PropertyPlan> properties;
  std::vector<ProcPlan> procs;
  std::vector<size_t> callable_private;  // indices into procs
};

// A public Sub or Function of a standard module, callable from everywhere.
struct ProcRef {
  size_t module = 0;
  size_t proc = 0;
};

struct ProjectPlan {
  std::vector<ModulePlan> modules;
  std::vector<ProcRef> public_procs;
  std::vector<size_t> classes;  // modules of kind kClass
  bool resource_present = false;
};

struct PlanOptions {
  int64_t lines = 0;
  uint64_t seed = 0;
  int64_t modules = 0;  // 0: chosen from the number of lines
};

ProjectPlan MakePlan(const PlanOptions& options);

// Header lines of a procedure: long parameter lists are continued with " _".
int64_t HeaderLines(const ProcPlan& proc);

// The smallest number of code lines a project of `modules` components holds.
int64_t MinimumLines(int64_t modules);

}  // namespace qorvex::bench
