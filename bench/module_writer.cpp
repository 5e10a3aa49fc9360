// Component files: the declaration section (Option Explicit, Declare
// statements in #If Win64 blocks, constants, globals, types, enums, module
// variables) and the procedures, each filled to its planned size.
#include "bench/module_writer.h"

#include <algorithm>
#include <string_view>

#include "bench/code_buffer.h"
#include "bench/designer_writer.h"
#include "bench/split_mix_rng.h"
#include "bench/statement_writer.h"

namespace qorvex::bench {
namespace {

// Turns the plan of one component into the text of its file. The hidden header goes straight to
// the output string, while declarations and procedures pass through a line-counting buffer, so the
// returned count covers code lines alone. The sizes come from the plan: fixed lines are subtracted
// from a budget first, and fillers or generated statements take up the rest. Random choices come
// from one generator per module, so the order of the draws is part of the result: an added or
// moved draw changes the text after it.
std::string_view TypePrefix(std::string_view type_name) {
  if (type_name == "String") return "str";
  if (type_name == "Long") return "lng";
  if (type_name == "Boolean") return "bln";
  if (type_name == "Double") return "dbl";
  if (type_name == "Integer") return "int";
  if (type_name == "Collection") return "col";
  if (type_name == "Variant") return "v";
  return "obj";
}

// Both the declaration section and the property procedures call this, so the name that is declared
// and the name that is used agree. A String property CustomerName gives m_strCustomerName, and a
// Variant property CustomerTag gives m_vCustomerTag.
std::string MemberVariable(const PropertyPlan& prop) {
  return "m_" + std::string(TypePrefix(prop.type_name)) + prop.name;
}

std::string Upper(std::string_view text) {
  std::string result(text);
  for (char& ch : result) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return result;
}

// Keeps references to the plan and the output string, so both must outlive the writer. The seed
// offset of 2000000 gives the text a random stream apart from the one at 1000000 that the plan
// uses for the same module; a change to the text draws therefore leaves names and sizes alone.
class ModuleWriter {
 public:
  ModuleWriter(const ProjectPlan& project, size_t index, uint64_t seed, std::string& out)
      : project_(project), module_(project.modules[index]), rng_(DeriveSeed(seed, 2000000 + index)), out_(out), code_(out) {}

  // The last procedure is told so, because it ends the file without a blank line after it. The
  // header is written to out_ and not to code_, which keeps it out of the returned count.
  int64_t Write() {
    WriteHiddenHeader(module_, out_);
    Declarations();
    for (size_t k = 0; k < module_.procs.size(); ++k) Procedure(k, k + 1 == module_.procs.size());
    return code_.lines();
  }

 private:
  bool IsStandard() const { return module_.kind == ComponentKind::kModule; }

  // The declaration section: the required parts, then fillers up to the
  // planned size; its last line is the blank line before the first procedure.
  void Declarations() {
    // The budget must cover the required part, and the plan's minimum sees to that: a standard
    // module needs 19 fixed lines and the closing blank, which makes 20. If lines are added to the
    // required part, MinimumDeclarationLines has to grow with them, or the module becomes longer
    // than planned.
    const int64_t budget = module_.declaration_lines;
    const std::string upper = Upper(module_.stem);
    code_.Line("Option Explicit");
    if (IsStandard()) {
      code_.Line("' Modul " + module_.name + ": Hilfsroutinen f\xFC" "r " + module_.stem);
      Win64Block("GetTickCount", "Function", "kernel32", "() As Long");
      code_.Line("Private Declare Sub Sleep Lib \"kernel32\" (ByVal dwMilliseconds As Long)");
      code_.Line("Public Const " + upper + "_TITLE As String = \"" + module_.stem + ": \"\"Titel\"\"\"");
      code_.Line("Private Const MAX_ITEMS As Long = 100");
      code_.Line("Public g_lng" + module_.stem + "Count As Long");
      code_.Line("Global g_str" + module_.stem + "User As String");
      code_.Line("Private m_lngCounter As Long");
      code_.Line("Private m_strLast As String");
      code_.Line("Private Type t" + module_.stem);
      code_.Line("    Name As String");
      code_.Line("    Count As Long");
      code_.Line("End Type");
      code_.Line("Private m_tCurrent As t" + module_.stem);
    } else {
      code_.Line("Private m_lngCounter As Long");
      code_.Line("Private m_strLast As String");
      if (module_.kind == ComponentKind::kClass) {
        code_.Line("Private m_colEntries As Collection");
        code_.Line("Public Event Changed(ByVal PropertyName As String)");
      }
      if (module_.kind == ComponentKind::kUserControl) code_.Line("Public Event Change()");
      for (const PropertyPlan& prop : module_.properties) {
        code_.Line("Private " + MemberVariable(prop) + " As " + std::string(prop.type_name));
      }
    }
    int64_t filler = 0;
    while (code_.lines() < budget - 1) Filler(budget - 1 - code_.lines(), upper, filler++);
    code_.Blank();
  }

  // Writes five lines, the figure that callers must have room for. The two Declare lines differ in
  // PtrSafe alone, so the same name exists whichever branch is compiled.
  void Win64Block(std::string_view name, std::string_view what, std::string_view lib, std::string_view tail) {
    const std::string scope = "Private Declare ";
    code_.Line("#If Win64 Then");
    code_.Begin() << "    " << scope << "PtrSafe " << what << " " << name << " Lib \"" << lib << "\" " << tail;
    code_.End();
    code_.Line("#Else");
    code_.Begin() << "    " << scope << what << " " << name << " Lib \"" << lib << "\" " << tail;
    code_.End();
    code_.Line("#End If");
  }

  // A draw whose shape does not fit the remaining room or the module kind falls through to the
  // one-line constant at the end. With r = 0 and room = 4, for example, the five-line block is
  // passed over and a COL_ constant is written. Enums, globals and public constants are kept to
  // standard modules.
  void Filler(int64_t room, const std::string& upper, int64_t n) {
    const std::string number = std::to_string(n + 1);
    const int64_t r = rng_.Below(10);
    if (r == 0 && room >= 5) {
      Win64Block("GetWindowLong" + number, "Function", "user32", "(ByVal hWnd As Long, ByVal nIndex As Long) As Long");
      return;
    }
    if (r == 1 && room >= 3) {
      code_.Line("Private Declare Function SendMessage" + number + " Lib \"user32\" Alias \"SendMessageA\" _");
      code_.Line("    (ByVal hWnd As Long, ByVal wMsg As Long, _");
      code_.Line("    ByVal wParam As Long, lParam As Any) As Long");
      return;
    }
    if (r == 2 && room >= 4 && IsStandard()) {
      code_.Line("Public Enum e" + module_.stem + "Mode" + number);
      code_.Line("    e" + module_.stem + "None" + number + " = 0");
      code_.Line("    e" + module_.stem + "Full" + number + " = &H10");
      code_.Line("End Enum");
      return;
    }
    if (r == 3 && room >= 5) {
      code_.Line("#If DEBUGMODE Then");
      code_.Line("    Private Const TRACE_" + number + " As Boolean = True");
      code_.Line("#Else");
      code_.Line("    Private Const TRACE_" + number + " As Boolean = False");
      code_.Line("#End If");
      return;
    }
    if (r == 4) {
      code_.Line(n % 2 == 0 ? "' ------------------------------------------------------------"
                            : "Rem Konstanten und Variablen des Moduls");
      return;
    }
    if (r == 5 && IsStandard()) {
      code_.Line("Public g_lng" + module_.stem + "Value" + number + " As Long, g_str" + module_.stem + "Text" +
                 number + " As String");
      return;
    }
    if (r == 6 && IsStandard()) {
      code_.Line("Public Const " + upper + "_LIMIT_" + number + " As Long = " + std::to_string(rng_.Between(1, 9999)));
      return;
    }
    if (r == 7) {
      code_.Line("Private m_lngCache" + number + "(1 To 10, 0 To 3) As Long, m_strCache" + number + " As String");
      return;
    }
    if (r == 8) {
      code_.Line("Dim m_blnFlag" + number + " As Boolean ' Zustand: ja/nein");
      return;
    }
    code_.Line("Private Const COL_" + number + " As Long = " + std::to_string(n) + " ' Spalte \"" + number + "\"");
  }

  // Passing::kDefault writes no keyword, which Visual Basic reads as ByRef. An optional Variant
  // gets no default value, while the other types get a literal of their own type; Long and Double
  // share the 0 of the default case.
  void ParamText(const Param& p) {
    if (p.optional) code_ << "Optional ";
    if (p.passing == Passing::kByVal) code_ << "ByVal ";
    if (p.passing == Passing::kByRef) code_ << "ByRef ";
    code_ << p.name << " As " << p.type_name;
    if (p.optional) {
      switch (p.type) {
        case ValueType::kString: code_ << " = \"\""; break;
        case ValueType::kBoolean: code_ << " = False"; break;
        case ValueType::kVariant: break;
        case ValueType::kInteger: code_ << " = 1"; break;
        default: code_ << " = 0"; break;
      }
    }
  }

  std::string_view ResultType(ValueType type) {
    switch (type) {
      case ValueType::kLong: return "Long";
      case ValueType::kString: return "String";
      case ValueType::kBoolean: return "Boolean";
      case ValueType::kDouble: return "Double";
      case ValueType::kInteger: return "Integer";
      default: return "Variant";
    }
  }

  void Header(const ProcPlan& proc, std::string_view result_type) {
    code_.Begin();
    if (proc.name == "Main") {
      // The entry point is written without a scope, as most projects have it.
    } else if (proc.is_event_handler) {
      code_ << "Private ";
    } else if (proc.is_public) {
      // Friend is picked from the length of the name and not by a draw, so the Get and the Let or
      // Set of one property get the same scope. CustomerStatus has 14 letters, so in a class both
      // of its procedures are Friend.
      code_ << (module_.kind == ComponentKind::kClass && proc.name.size() % 7 == 0 ? "Friend " : "Public ");
    } else {
      code_ << "Private ";
    }
    switch (proc.kind) {
      case ProcKind::kSub: code_ << "Sub "; break;
      case ProcKind::kFunction: code_ << "Function "; break;
      case ProcKind::kPropertyGet: code_ << "Property Get "; break;
      case ProcKind::kPropertyLet: code_ << "Property Let "; break;
      case ProcKind::kPropertySet: code_ << "Property Set "; break;
    }
    code_ << proc.name << "(";
    // The break comes before the third parameter. The comma and space already written put the
    // blank in front of the underscore that a line continuation needs. HeaderLines must agree with
    // what is written here, because the body size is computed from it.
    const bool continued = HeaderLines(proc) == 2;
    for (size_t i = 0; i < proc.params.size(); ++i) {
      if (i > 0) code_ << ", ";
      if (continued && i == 2) {
        code_ << "_";
        code_.End();
        code_.Begin() << "    ";
      }
      ParamText(proc.params[i]);
    }
    code_ << ")";
    if (!result_type.empty()) code_ << " As " << result_type;
    code_.End();
  }

  std::string_view EndLine(const ProcPlan& proc) {
    switch (proc.kind) {
      case ProcKind::kSub: return "End Sub";
      case ProcKind::kFunction: return "End Function";
      default: return "End Property";
    }
  }

  void Procedure(size_t index, bool last) {
    const ProcPlan& proc = module_.procs[index];
    // Lines of the header, the End line and the blank line after it.
    const int64_t fixed = HeaderLines(proc) + 1 + (last ? 0 : 1);
    // What is left for the body. A planned procedure of 20 lines with a one-line header gives 20 -
    // 3 = 17, or 18 when it is the last one, since the blank line it saves goes to the body.
    int64_t body = proc.lines - fixed;
    if (proc.kind == ProcKind::kPropertyGet || proc.kind == ProcKind::kPropertyLet ||
        proc.kind == ProcKind::kPropertySet) {
      PropertyProcedure(proc, index, body);
    } else {
      if (body >= 12 && rng_.Chance(40)) {
        // The literal is split after the escape because the next letter, f, is a hexadecimal digit
        // and would be read as part of it. The comment line is taken from the body, so the total
        // stays as planned.
        code_.Line("' " + proc.name + ": " + (proc.is_public ? "\xF6" "ffentliche Routine" : "interne Hilfsroutine"));
        --body;
      }
      Header(proc, proc.kind == ProcKind::kFunction ? ResultType(proc.result) : std::string_view());
      code_.Indent();
      PlainBody(proc, index, body);
      code_.Outdent();
    }
    code_.Line(EndLine(proc));
    if (!last) code_.Blank();
  }

  BodyContext Context(const ProcPlan& proc, size_t index, bool locals) {
    BodyContext context(project_, module_, proc, index, rng_, code_);
    context.has_locals = locals;
    return context;
  }

  // Every line written here is taken off the body, so that WriteBlock gets exactly the rest. A
  // function with body 20 that gets all the extras: 17 after the three Dim lines, 16 after the
  // worker, 15 after the blank, 11 after the error handler, 10 after the result line. Below 6
  // lines there are no locals, and a function with a body of 1 assigns no result.
  void PlainBody(const ProcPlan& proc, size_t index, int64_t body) {
    const bool locals = body >= 6;
    BodyContext context = Context(proc, index, locals);
    if (locals) {
      code_.Line("Dim lngIndex As Long, lngCount As Long");
      code_.Line("Dim strText As String");
      code_.Line("Dim blnOk As Boolean, vItem As Variant, dblValue As Double");
      body -= 3;
      if (body >= 12 && !project_.classes.empty() && rng_.Chance(40)) {
        const size_t cls = project_.classes[static_cast<size_t>(rng_.Below(static_cast<int64_t>(project_.classes.size())))];
        context.worker = &project_.modules[cls];
        code_.Line("Dim objWorker As " + context.worker->name);
        --body;
      }
      if (body >= 8) {
        code_.Blank();
        --body;
      }
    }
    // Comes after the worker is chosen, so that the context passed on is complete.
    PreparePools(context);
    const bool handler = body >= 14 && rng_.Chance(35);
    const bool result = proc.kind == ProcKind::kFunction && body >= 2;
    if (handler) {
      code_.Line("On Error GoTo ErrHandler");
      // Reserves four lines at once: the On Error line just written, and the exit statement, label
      // and Debug.Print that follow the block.
      body -= 4;
    }
    if (result) --body;
    WriteBlock(context, body, 1);
    if (result) {
      code_.Begin() << proc.name << " = ";
      // Without locals the result comes from m_lngCounter, m_strLast or a literal. Those two
      // variables are declared in every kind of module, so the line compiles in any of them.
      switch (proc.result) {
        case ValueType::kLong: code_ << (locals ? "lngCount" : "m_lngCounter"); break;
        case ValueType::kString: code_ << (locals ? "strText" : "m_strLast"); break;
        case ValueType::kBoolean: code_ << (locals ? "blnOk" : "True"); break;
        case ValueType::kDouble: code_ << (locals ? "dblValue * 1.5" : "0.5"); break;
        default: code_ << (locals ? "vItem" : "Empty"); break;
      }
      code_.End();
    }
    if (handler) {
      // Leaves the procedure before the label, so that a run without an error does not enter the
      // handler. The label itself is written one level further out, and the indent is restored for
      // the caller's Outdent.
      code_.Line(ExitStatement(proc));
      code_.Outdent();
      code_.Line("ErrHandler:");
      code_.Indent();
      code_.Line("Debug.Print \"Fehler \" & Err.Number & \" in " + proc.name + ": \" & Err.Description");
    }
  }

  void PropertyProcedure(const ProcPlan& proc, size_t index, int64_t body) {
    const PropertyPlan* prop = nullptr;
    // The plan adds a property and its two procedures under one name, and the loop relies on this:
    // the pointer is used without a test right after it.
    for (const PropertyPlan& p : module_.properties) {
      if (p.name == proc.name) prop = &p;
    }
    const std::string member = MemberVariable(*prop);
    const std::string set = prop->is_object ? "Set " : "";
    Header(proc, proc.kind == ProcKind::kPropertyGet ? prop->type_name : std::string_view());
    if (proc.kind == ProcKind::kPropertyGet && prop->name == "Value") {
      code_.Hidden("Attribute Value.VB_UserMemId = 0");
    }
    code_.Indent();
    if (proc.kind == ProcKind::kPropertyGet) {
      code_.Line(set + proc.name + " = " + member);
      --body;
    } else {
      code_.Line(set + member + " = NewValue");
      --body;
      if (body > 0) {
        // Properties are planned for user controls and classes alone, and a class declares the
        // Changed event that is raised here.
        code_.Line(module_.kind == ComponentKind::kUserControl ? "PropertyChanged \"" + proc.name + "\""
                                                               : "RaiseEvent Changed(\"" + proc.name + "\")");
        --body;
      }
    }
    // No locals are declared in a property procedure, so the context says false. The planned 4 or
    // 5 lines leave a body of 0 here; the last procedure of a module has at least one line to
    // fill.
    BodyContext context = Context(proc, index, false);
    PreparePools(context);
    WriteBlock(context, body, 1);
    code_.Outdent();
  }

  const ProjectPlan& project_;
  const ModulePlan& module_;
  SplitMixRng rng_;
  std::string& out_;
  CodeBuffer code_;
};

}  // namespace

// The index must be a valid position in project.modules. Text already in `out` is kept, so a
// caller that reuses the string has to clear it first.
int64_t WriteModule(const ProjectPlan& project, size_t index, uint64_t seed, std::string& out) {
  ModuleWriter writer(project, index, seed, out);
  return writer.Write();
}

}  // namespace qorvex::bench
