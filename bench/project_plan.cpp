// Draws the plan of a synthetic project: component kinds and names, module
// sizes (a few large modules, many small ones), procedures and signatures.
#include "bench/project_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "bench/split_mix_rng.h"

namespace qorvex::bench {
namespace {

// Decides everything about a synthetic project except its text. MakePlan fixes the number and
// kinds of components, shares the requested lines among them and gives each a name and path;
// PlanProcedures then splits a component's lines into a declaration section and procedures with
// signatures. The lists of callable procedures are gathered last, as indices, once the procedures
// stand. Equal options give an equal plan, because the choices come from seeded generators. The
// line counts are a contract with the module writer, which fills exactly what is planned here.
constexpr std::array<std::string_view, 32> kNouns = {
    "Customer", "Invoice", "Order",   "Article",  "Account", "Address",  "Payment",  "Report",
    "Setting",  "Journal", "Ledger",  "Supplier", "Stock",   "Price",    "Budget",   "Contract",
    "Employee", "Project", "Task",    "Document", "Archive", "Booking",  "Category", "Currency",
    "Export",   "Import",  "Printer", "Session",  "Backup",  "Calendar", "Message",  "Network"};
constexpr std::array<std::string_view, 16> kPublicVerbs = {
    "Load", "Save",  "Delete",  "Find", "Create",    "Update", "Print", "Validate",
    "Open", "Close", "Refresh", "Send", "Calculate", "Show",   "Reset", "Register"};
// The empty qualifier gives plain names such as LoadCustomer beside LoadCustomerAll.
constexpr std::array<std::string_view, 8> kQualifiers = {"",   "All",  "ById",  "List",
                                                         "Ex", "Data", "Async", "Batch"};
constexpr std::array<std::string_view, 16> kPrivateVerbs = {
    "Build",   "Format",    "Parse",  "Check",   "Ensure", "Append",  "Split", "Merge",
    "Compute", "Normalize", "Lookup", "Convert", "Apply",  "Collect", "Fill",  "Clear"};

// One entry of the property table. The is_object flag decides whether the property gets a Property
// Set or a Property Let, and whether its assignments are written with Set.
struct PropertyShape {
  std::string_view name;
  std::string_view type_name;
  ValueType type;
  bool is_object;
};
constexpr std::array<PropertyShape, 12> kProperties = {{
    {"Name", "String", ValueType::kString, false},
    {"Value", "Long", ValueType::kLong, false},
    {"Count", "Long", ValueType::kLong, false},
    {"Caption", "String", ValueType::kString, false},
    {"Enabled", "Boolean", ValueType::kBoolean, false},
    {"Items", "Collection", ValueType::kOther, true},
    {"Total", "Double", ValueType::kDouble, false},
    {"Status", "Integer", ValueType::kInteger, false},
    {"Key", "String", ValueType::kString, false},
    {"Tag", "Variant", ValueType::kVariant, false},
    {"Parent", "Object", ValueType::kOther, true},
    {"Description", "String", ValueType::kString, false},
}};

// Passing and optional stay at their defaults in the table, since DrawParams sets them on its own
// copy. The names are distinct, so a draw without repeats cannot give a signature two parameters
// of one name.
constexpr std::array<Param, 12> kParams = {{
    {"lngId", "Long", ValueType::kLong},
    {"strName", "String", ValueType::kString},
    {"blnForce", "Boolean", ValueType::kBoolean},
    {"dblAmount", "Double", ValueType::kDouble},
    {"vData", "Variant", ValueType::kVariant},
    {"intMode", "Integer", ValueType::kInteger},
    {"lngFlags", "Long", ValueType::kLong},
    {"strPath", "String", ValueType::kString},
    {"lngLimit", "Long", ValueType::kLong},
    {"strKey", "String", ValueType::kString},
    {"blnSilent", "Boolean", ValueType::kBoolean},
    {"dblFactor", "Double", ValueType::kDouble},
}};

constexpr std::array<ValueType, 5> kResults = {ValueType::kLong, ValueType::kString,
                                               ValueType::kBoolean, ValueType::kDouble,
                                               ValueType::kVariant};

// Just enough for the largest declaration minimum, 20 lines, and one smallest procedure of 4:
// header, one body line, End line and blank line.
constexpr int64_t kMinModuleLines = 24;
constexpr int64_t kMaxDeclarationLines = 150;

// The lines the module writer needs at the least, its closing blank included. Private variables
// for properties are not in these figures; PlanProcedures adds one line for each.
int64_t MinimumDeclarationLines(ComponentKind kind) {
  switch (kind) {
    case ComponentKind::kModule:
      return 20;
    case ComponentKind::kClass:
      return 7;
    default:
      return 5;
  }
}

// The n-th distinct name of the form Verb + Middle + Qualifier; after the
// table is used up, a number keeps names distinct.
template <size_t V, size_t Q>
std::string NthName(const std::array<std::string_view, V>& verbs, std::string_view middle,
                    const std::array<std::string_view, Q>& qualifiers, int64_t n) {
  // Worked out for 16 verbs and 8 qualifiers, which give 128 combinations: n = 3 gives k = 21, so
  // verb 21 % 16 = 5 and qualifier 21 / 16 = 1, which is UpdateCustomerAll for the middle
  // Customer. At n = 128, k is 0 again and the suffix 2 is added. A table whose size is a multiple
  // of 7 would break the walk and repeat names early.
  const int64_t combos = static_cast<int64_t>(V * Q);
  // 7 is coprime to every table size used, so this walks all combinations.
  const int64_t k = (n * 7) % combos;
  std::string name(verbs[static_cast<size_t>(k % V)]);
  name += middle;
  name += qualifiers[static_cast<size_t>(k / V)];
  if (n >= combos) name += std::to_string(n / combos + 1);
  return name;
}

// Classes and forms reuse the same method and property names, as real ones
// do, but each name only within a family of neighbouring components: in a
// project of millions of lines no single name is used by every class, and
// no name is referenced more often than a 16-bit fan-in counter can hold.
// Property names always carry their family's word ("CustomerName"), so that
// a user-defined type's .Name or a collection's .Count is not taken for a
// call of a registered property.
constexpr size_t kComponentsPerFamily = 400;

// The word that sets a family's names apart.
std::string FamilyWord(size_t family) {
  // Family 0 is Customer and family 1 is Invoice; family 32 starts over as Customer2.
  std::string word(kNouns[family % kNouns.size()]);
  if (family >= kNouns.size()) word += std::to_string(family / kNouns.size() + 1);
  return word;
}

std::vector<Param> DrawParams(SplitMixRng& rng) {
  const int64_t r = rng.Below(100);
  // In 100 draws about 20 have no parameter, 30 have one, 25 two, 15 three and 10 four to six.
  // From four on the header takes two lines.
  const int64_t count = r < 20 ? 0 : r < 50 ? 1 : r < 75 ? 2 : r < 90 ? 3 : rng.Between(4, 6);
  std::array<size_t, kParams.size()> order;
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::vector<Param> params;
  bool optional = false;
  for (int64_t i = 0; i < count; ++i) {
    // One step of a partial shuffle: position i is swapped with a random one at or after it, so no
    // table entry is drawn twice. The count must not exceed the 12 entries.
    const size_t j = static_cast<size_t>(rng.Between(i, static_cast<int64_t>(order.size()) - 1));
    std::swap(order[static_cast<size_t>(i)], order[j]);
    Param p = kParams[order[static_cast<size_t>(i)]];
    const int64_t pass = rng.Below(100);
    p.passing = pass < 50 ? Passing::kByVal : pass < 65 ? Passing::kByRef : Passing::kDefault;
    // Optional parameters come last, so once one is optional all that follow are.
    if (!optional && i >= count - 2 && i > 0 && rng.Chance(25)) optional = true;
    p.optional = optional;
    params.push_back(p);
  }
  return params;
}

// Most procedures are short: 60 in 100 have 5 to 20 lines, and 2 in 100 have 150 to 500. The
// caller adjusts the figure to the header and to the lines left in the module.
int64_t DrawProcLines(SplitMixRng& rng) {
  const int64_t r = rng.Below(100);
  if (r < 60) return rng.Between(5, 20);
  if (r < 90) return rng.Between(20, 60);
  if (r < 98) return rng.Between(60, 150);
  return rng.Between(150, 500);
}

// The least size of 4 is the header, one body line, the End line and the blank line. The
// is_event_handler flag makes the writer declare it Private and keeps it off the lists of callable
// procedures.
ProcPlan EventHandler(std::string name, std::vector<Param> params, SplitMixRng& rng) {
  ProcPlan proc;
  proc.name = std::move(name);
  proc.is_event_handler = true;
  proc.params = std::move(params);
  proc.lines = rng.Between(4, 14);
  return proc;
}

Param FixedParam(std::string_view name, std::string_view type_name, Passing passing) {
  Param p;
  p.name = name;
  p.type_name = type_name;
  p.type = type_name == "Integer" ? ValueType::kInteger : ValueType::kOther;
  p.passing = passing;
  return p;
}

// The parent is an index into module.controls, with -1 for the top level. An index stays valid
// when the vector grows, which a pointer would not.
void AddControl(ModulePlan& module, std::string name, std::string_view type, int parent = -1) {
  module.controls.push_back({std::move(name), type, parent});
}

// Designer controls and the event handlers that the runtime calls on them.
void PlanDesigner(ModulePlan& module, SplitMixRng& rng, std::vector<ProcPlan>& handlers) {
  // Handlers are gathered in a list of their own because PlanProcedures drops those that no longer
  // fit. The order matters for that: the first ones pushed, such as Form_Load and Form_Resize,
  // have the best chance to stay.
  const bool mdi = module.kind == ComponentKind::kMdiForm;
  const bool user_control = module.kind == ComponentKind::kUserControl;
  const std::string_view prefix = user_control ? "UserControl" : mdi ? "MDIForm" : "Form";
  handlers.push_back(
      EventHandler(std::string(prefix) + (user_control ? "_Initialize" : "_Load"), {}, rng));
  handlers.push_back(EventHandler(std::string(prefix) + "_Resize", {}, rng));
  if (user_control) {
    handlers.push_back(EventHandler("UserControl_ReadProperties",
                                    {FixedParam("PropBag", "PropertyBag", Passing::kDefault)},
                                    rng));
    handlers.push_back(EventHandler("UserControl_WriteProperties",
                                    {FixedParam("PropBag", "PropertyBag", Passing::kDefault)},
                                    rng));
  } else {
    handlers.push_back(EventHandler(std::string(prefix) + "_Unload",
                                    {FixedParam("Cancel", "Integer", Passing::kDefault)}, rng));
  }
  if (!mdi) {
    // Larger forms get more controls: 600 lines give 3 + 5 = 8, and from 4440 lines on it stays at
    // 40.
    const int64_t simple = std::min<int64_t>(40, 3 + module.target_lines / 120);
    int frame = -1;
    int in_frame = 0;
    for (int64_t i = 0; i < simple; ++i) {
      // User controls draw from the first three kinds, so they get buttons, text boxes and labels
      // but no frame.
      const int64_t kind = rng.Below(user_control ? 3 : 6);
      const std::string number = std::to_string(i + 1);
      // While in_frame is above zero, the next controls belong to the latest frame. The parent is
      // read before the count goes down, so a count of 2 covers exactly two controls.
      const int parent = in_frame > 0 ? frame : -1;
      if (in_frame > 0) --in_frame;
      switch (kind) {
        case 0:
          AddControl(module, "cmdAction" + number, "VB.CommandButton", parent);
          handlers.push_back(EventHandler("cmdAction" + number + "_Click", {}, rng));
          break;
        case 1:
          AddControl(module, "txtField" + number, "VB.TextBox", parent);
          if (rng.Chance(40)) {
            handlers.push_back(EventHandler("txtField" + number + "_KeyPress",
                                            {FixedParam("KeyAscii", "Integer", Passing::kDefault)},
                                            rng));
          }
          break;
        case 2:
          AddControl(module, "lblCaption" + number, "VB.Label", parent);
          break;
        case 3:
          AddControl(module, "chkOption" + number, "VB.CheckBox", parent);
          break;
        case 4:
          AddControl(module, "cboChoice" + number, "VB.ComboBox", parent);
          break;
        default:
          // A frame is not put inside another one; a label takes its place. This keeps a single
          // frame index enough to track the nesting.
          if (parent >= 0) {
            AddControl(module, "lblCaption" + number, "VB.Label", parent);
          } else {
            AddControl(module, "fraGroup" + number, "VB.Frame");
            // Taken after the frame was added, so it is the frame's own position and a parent
            // stands before its children in the list.
            frame = static_cast<int>(module.controls.size()) - 1;
            in_frame = static_cast<int>(rng.Between(1, 3));
          }
          break;
      }
    }
  }
  if (!user_control) {
    if (!mdi) {
      AddControl(module, "lvwItems", "MSComctlLib.ListView");
      handlers.push_back(EventHandler(
          "lvwItems_ColumnClick",
          {FixedParam("ColumnHeader", "MSComctlLib.ColumnHeader", Passing::kByVal)}, rng));
    }
    AddControl(module, "sbrStatus", "MSComctlLib.StatusBar");
    AddControl(module, "mnuFile", "VB.Menu");
    const int menu = static_cast<int>(module.controls.size()) - 1;
    AddControl(module, "mnuFileOpen", "VB.Menu", menu);
    AddControl(module, "mnuFileExit", "VB.Menu", menu);
    handlers.push_back(EventHandler("mnuFileOpen_Click", {}, rng));
    handlers.push_back(EventHandler("mnuFileExit_Click", {}, rng));
  }
}

// Adds the property and its two procedures under the same name, by which the writer finds the
// property again. The draw is without repeats, so count may be 12 at most; the callers ask for no
// more than 8.
void PlanProperties(ModulePlan& module, SplitMixRng& rng, int64_t count, size_t family,
                    std::vector<ProcPlan>& procs) {
  std::array<size_t, kProperties.size()> order;
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  for (int64_t i = 0; i < count; ++i) {
    const size_t j = static_cast<size_t>(rng.Between(i, static_cast<int64_t>(order.size()) - 1));
    std::swap(order[static_cast<size_t>(i)], order[j]);
    const PropertyShape& shape = kProperties[order[static_cast<size_t>(i)]];
    const std::string name = FamilyWord(family) + std::string(shape.name);
    module.properties.push_back({name, shape.type_name, shape.type, shape.is_object});
    ProcPlan get;
    get.name = name;
    get.kind = ProcKind::kPropertyGet;
    get.is_public = true;
    get.result = shape.type;
    // Header, assignment, End line and blank line. The writer puts a fixed body line there, so a
    // smaller figure would make the module longer than planned.
    get.lines = 4;
    procs.push_back(get);
    ProcPlan put = get;
    put.kind = shape.is_object ? ProcKind::kPropertySet : ProcKind::kPropertyLet;
    Param value;
    value.name = "NewValue";
    value.type_name = shape.type_name;
    value.type = shape.type;
    value.passing = Passing::kByVal;
    put.params = {value};
    // One more than for the Get, for the line that announces the change.
    put.lines = 5;
    procs.push_back(put);
  }
}

// Spends the target lines of a module in order: declarations, then the fixed procedures of its
// kind, then drawn ones until fewer than 4 lines are left. The family is used in names alone. The
// names and the module kind must be set before the call, since the stem becomes part of public
// names in standard modules.
void PlanProcedures(ModulePlan& module, SplitMixRng& rng, bool is_main, size_t family) {
  std::vector<ProcPlan> fixed;
  const int64_t decl_min = MinimumDeclarationLines(module.kind);
  switch (module.kind) {
    case ComponentKind::kModule:
      if (is_main) {
        ProcPlan main;
        main.name = "Main";
        main.is_public = true;
        // Main is no event handler, but the flag keeps it off the list of public procedures that
        // MakePlan gathers.
        main.is_event_handler = true;
        main.lines = rng.Between(8, 20);
        fixed.push_back(main);
      }
      break;
    case ComponentKind::kClass:
      fixed.push_back(EventHandler("Class_Initialize", {}, rng));
      fixed.push_back(EventHandler("Class_Terminate", {}, rng));
      PlanProperties(module, rng,
                     rng.Between(1, std::min<int64_t>(8, 1 + module.target_lines / 80)), family,
                     fixed);
      break;
    case ComponentKind::kUserControl: {
      std::vector<ProcPlan> handlers;
      PlanDesigner(module, rng, handlers);
      fixed.insert(fixed.end(), handlers.begin(), handlers.end());
      PlanProperties(module, rng, 2, family, fixed);
      break;
    }
    default: {
      std::vector<ProcPlan> handlers;
      PlanDesigner(module, rng, handlers);
      fixed.insert(fixed.end(), handlers.begin(), handlers.end());
      break;
    }
  }
  const double share = static_cast<double>(rng.Between(3, 10)) / 100.0;
  // The properties are added outside the clamp, because each needs a line of its own even when the
  // section is at a limit. With 1000 target lines, a share of 0.05 and 4 properties the section
  // has 50 + 4 = 54 lines.
  module.declaration_lines =
      std::clamp<int64_t>(std::llround(static_cast<double>(module.target_lines) * share), decl_min,
                          kMaxDeclarationLines) +
      static_cast<int64_t>(module.properties.size());
  int64_t remaining = module.target_lines - module.declaration_lines;
  for (ProcPlan& proc : fixed) {
    // Drops a handler that would leave fewer than 4 lines. The first procedure is kept whatever
    // its size, and property procedures are not dropped, so that a property keeps both halves. In
    // a small class this can push the remaining lines below zero, and the module then ends up
    // longer than its target.
    if (remaining < proc.lines + 4 && !module.procs.empty() && proc.kind == ProcKind::kSub)
      continue;
    remaining -= proc.lines;
    module.procs.push_back(std::move(proc));
  }
  const int public_percent = module.kind == ComponentKind::kModule  ? 55
                             : module.kind == ComponentKind::kClass ? 65
                                                                    : 25;
  int64_t public_count = 0;
  int64_t private_count = 0;
  // The second condition gives a module at least one procedure even when the declarations took all
  // its lines.
  while (remaining >= 4 || module.procs.empty()) {
    ProcPlan proc;
    proc.is_public = rng.Chance(public_percent);
    proc.kind = rng.Chance(55) ? ProcKind::kSub : ProcKind::kFunction;
    proc.result = kResults[static_cast<size_t>(rng.Below(kResults.size()))];
    proc.params = DrawParams(rng);
    if (proc.is_public) {
      // Public procedures of standard modules share one name space, so their
      // names carry the module's stem; a class's or form's are reached through
      // the object and only need to differ within the module.
      const std::string_view middle =
          module.kind == ComponentKind::kModule
              ? std::string_view(module.stem)
              : kNouns[static_cast<size_t>(public_count % kNouns.size())];
      // Outside standard modules the noun changes with each public procedure and the verb
      // combination after every 32 of them. Number 33 has noun 1 and combination 1, which is
      // ValidateInvoice, and in family 1 it becomes ValidateInvoiceOfCustomer. The family number
      // is lowered by one there because family 0 has no suffix.
      proc.name = module.kind == ComponentKind::kModule
                      ? NthName(kPublicVerbs, middle, kQualifiers, public_count)
                      : NthName(kPublicVerbs, middle, kQualifiers,
                                public_count / static_cast<int64_t>(kNouns.size())) +
                            (family == 0 ? "" : "Of" + FamilyWord(family - 1));
      ++public_count;
    } else {
      // The verbs for private names do not occur among the public ones, so the two counters can
      // run apart without a clash inside a module.
      proc.name = NthName(kPrivateVerbs, "", kNouns, private_count++);
    }
    const int64_t least = HeaderLines(proc) + 3;
    int64_t lines = std::max(DrawProcLines(rng), least);
    // Takes the whole rest when too little would be left for another procedure. With 30 lines
    // remaining and a least size of 4, a draw of 26 would leave 4, less than 6, so the procedure
    // gets all 30; a draw of 24 leaves 6 and the loop goes on.
    if (remaining - lines < least + 2) lines = std::max(remaining, least);
    proc.lines = lines;
    remaining -= lines;
    module.procs.push_back(std::move(proc));
  }
  // Lines left over go to the last procedure.
  if (remaining > 0) module.procs.back().lines += remaining;
  // Runs after the last procedure is added, because the list holds positions in module.procs.
  // Event handlers and property procedures are left out.
  for (size_t i = 0; i < module.procs.size(); ++i) {
    const ProcPlan& proc = module.procs[i];
    const bool plain = proc.kind == ProcKind::kSub || proc.kind == ProcKind::kFunction;
    if (plain && !proc.is_public && !proc.is_event_handler) module.callable_private.push_back(i);
  }
}

std::string_view Prefix(ComponentKind kind) {
  switch (kind) {
    case ComponentKind::kModule:
      return "mod";
    case ComponentKind::kClass:
      return "cls";
    case ComponentKind::kForm:
      return "frm";
    case ComponentKind::kMdiForm:
      return "mdi";
    case ComponentKind::kUserControl:
      return "uc";
  }
  return "mod";
}

// Uses backslashes, as the project file needs them. The folder names are repeated in WriteProject,
// which clears them before a new run, so the two places must change together.
std::string FileFor(const ModulePlan& module) {
  switch (module.kind) {
    case ComponentKind::kModule:
      return "Modules\\" + module.name + ".bas";
    case ComponentKind::kClass:
      return "Classes\\" + module.name + ".cls";
    case ComponentKind::kUserControl:
      return "Controls\\" + module.name + ".ctl";
    default:
      return "Forms\\" + module.name + ".frm";
  }
}

}  // namespace

// The plan and the writer both use this rule, so a change to where headers are split must keep it
// in step with ModuleWriter::Header.
int64_t HeaderLines(const ProcPlan& proc) { return proc.params.size() >= 4 ? 2 : 1; }

int64_t MinimumLines(int64_t modules) { return modules * kMinModuleLines; }

// Uses one random stream for the kinds, sizes and stems and a separate one per module for its
// procedures. More draws inside one module thus leave the other modules as they are, while an
// extra draw in the shared stream shifts what follows it, down to the resource file.
ProjectPlan MakePlan(const PlanOptions& options) {
  SplitMixRng rng(DeriveSeed(options.seed, 0));
  ProjectPlan plan;
  int64_t count =
      options.modules > 0 ? options.modules : std::clamp<int64_t>(options.lines / 350, 8, 32000);
  // A requested number of modules is cut as well when the lines do not suffice: 100 lines allow
  // 100 / 24 = 4. Below 24 lines one module remains.
  count = std::max<int64_t>(1, std::min(count, options.lines / kMinModuleLines));

  // Kinds: one of each where there is room, the rest mostly standard modules
  // and classes, in the order a developer might have added them.
  std::vector<ComponentKind> kinds(static_cast<size_t>(count), ComponentKind::kModule);
  const std::array<ComponentKind, 4> required = {ComponentKind::kForm, ComponentKind::kClass,
                                                 ComponentKind::kUserControl,
                                                 ComponentKind::kMdiForm};
  // Index 0 stays a standard module, as it will hold Main. With three modules there is room for
  // the form and the class alone.
  for (size_t i = 1; i < kinds.size(); ++i) {
    if (i <= required.size()) {
      kinds[i] = required[i - 1];
      continue;
    }
    const int64_t r = rng.Below(100);
    kinds[i] = r < 50   ? ComponentKind::kModule
               : r < 82 ? ComponentKind::kClass
                        : ComponentKind::kForm;
  }
  // Shuffles the positions from 1 on, so the fixed kinds do not always come first and index 0
  // keeps its place.
  for (size_t i = kinds.size() - 1; i > 1; --i) {
    std::swap(kinds[i], kinds[static_cast<size_t>(rng.Between(1, static_cast<int64_t>(i)))]);
  }

  // Sizes: a few large modules of several thousand lines, the others spread
  // log-uniformly over small sizes; scaled so that they add up to the total.
  std::vector<double> weights(kinds.size());
  const int64_t large = std::max<int64_t>(1, count / 40);
  for (size_t i = 0; i < kinds.size(); ++i) {
    // Spread evenly on a logarithmic scale between 30 and 1200, so about half of the weights lie
    // below 190, the geometric middle.
    weights[i] = std::exp(std::log(30.0) + rng.Unit() * (std::log(1200.0) - std::log(30.0)));
  }
  // The same index may be drawn twice, and a user control or MDI form is passed over, so there can
  // be fewer large modules than `large` says.
  for (int64_t k = 0; k < large; ++k) {
    const size_t i = static_cast<size_t>(rng.Below(count));
    if (kinds[i] == ComponentKind::kModule || kinds[i] == ComponentKind::kForm ||
        kinds[i] == ComponentKind::kClass) {
      weights[i] = static_cast<double>(rng.Between(3000, 8000));
    }
  }
  double sum = 0;
  for (double w : weights) sum += w;
  const int64_t spare = options.lines - count * kMinModuleLines;
  double cumulative = 0;
  int64_t assigned = 0;
  std::array<int, kNouns.size()> noun_uses{};
  for (size_t i = 0; i < kinds.size(); ++i) {
    ModulePlan module;
    module.kind = kinds[i];
    cumulative += weights[i];
    // Rounds the running total and not the single share, so rounding errors do not add up and the
    // targets sum to the requested lines. Three equal weights and 10 spare lines give the totals
    // 3, 7 and 10, hence shares of 3, 4 and 3.
    const int64_t upto = std::llround(cumulative / sum * static_cast<double>(spare));
    module.target_lines = kMinModuleLines + (upto - assigned);
    assigned = upto;
    if (i == 0) {
      module.stem = "Main";
    } else {
      const size_t noun = static_cast<size_t>(rng.Below(kNouns.size()));
      module.stem = std::string(kNouns[noun]);
      // The first use of a noun has no number and the second gets 2, as in Order and Order2. The
      // count runs over all component kinds, so no two components share a stem.
      if (noun_uses[noun]++ > 0) module.stem += std::to_string(noun_uses[noun]);
    }
    module.name = std::string(Prefix(module.kind)) + module.stem;
    module.file = FileFor(module);
    SplitMixRng module_rng(DeriveSeed(options.seed, 1000000 + i));
    PlanProcedures(module, module_rng, i == 0, i / kComponentsPerFamily);
    plan.modules.push_back(std::move(module));
  }

  // Gathered after all modules are planned, as pairs of module and procedure index. Public
  // procedures of classes and forms stay out, because they are called through an object.
  for (size_t m = 0; m < plan.modules.size(); ++m) {
    const ModulePlan& module = plan.modules[m];
    if (module.kind == ComponentKind::kClass) plan.classes.push_back(m);
    if (module.kind != ComponentKind::kModule) continue;
    for (size_t p = 0; p < module.procs.size(); ++p) {
      const ProcPlan& proc = module.procs[p];
      const bool plain = proc.kind == ProcKind::kSub || proc.kind == ProcKind::kFunction;
      if (plain && proc.is_public && !proc.is_event_handler) plan.public_procs.push_back({m, p});
    }
  }
  // The last draw of the shared stream.
  plan.resource_present = rng.Chance(50);
  return plan;
}

}  // namespace qorvex::bench
