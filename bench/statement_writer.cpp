// Statement generation for procedure bodies. Every writer takes a budget of
// lines and uses exactly that many, so that module sizes come out as planned.
#include "bench/statement_writer.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

namespace qorvex::bench {
namespace {

// String literals with doubled quotes, apostrophes and colons, and a few
// Windows-1252 letters, as German projects hold them.
constexpr std::array<std::string_view, 12> kStrings = {
    "\"Er sagte \"\"Hallo\"\" und ging\"",
    "\"Zeit: 12:30\"",
    "\"Kunde's Adresse\"",
    "\"Pfad: C:\\Daten\\Export\"",
    "\"Wert = \"\"' nicht \xE4ndern\"\"\"",
    "\"Rem ist hier kein Kommentar\"",
    "\"A:B:C\"",
    "\"\"\"\"",
    "\"\"",
    "\"Gr\xF6\xDF" "e\"",
    "\"Bereit\"",
    "\"SELECT * FROM Kunden WHERE Name = 'X'\"",
};

// Each entry is written as a complete line of its own. The literals are split after some hex
// escapes because an escape takes in each hex digit that follows: without the split, \xFC followed
// by "fen" would also swallow the f and the e.
constexpr std::array<std::string_view, 10> kComments = {
    "' Eingaben pr\xFC" "fen",
    "' TODO: Fehlerbehandlung verbessern",
    "' Wert \"x\" wird \xFC" "bernommen: siehe oben",
    "Rem Z\xE4hler zur\xFC" "cksetzen",
    "' Schleife \xFC" "ber alle Eintr\xE4ge",
    "Rem",
    "'",
    "' Ergebnis merken (nicht l\xF6schen!)",
    "'''' Trennlinie ''''",
    "' If x Then y ' auskommentierter Code",
};

// Appended to a finished assignment, so each entry brings its own leading space and opens with an
// apostrophe. Some hold a colon, a quote or the word Rem, which are plain comment text there.
constexpr std::array<std::string_view, 6> kTrailing = {
    " ' zur\xFC" "cksetzen", " ' Wert: neu", " 'Apostroph", " ' \"Zitat\"", " ' Rem", " ':"};

template <class T, size_t N>
const T& PickOf(SplitMixRng& rng, const std::array<T, N>& items) {
  return items[static_cast<size_t>(rng.Below(N))];
}

// The list must not be empty, since Below would then take a remainder by zero. The long and string
// pools get a first entry in PreparePools; callers test the Boolean and control pools before they
// pick.
std::string_view PickOf(SplitMixRng& rng, const std::vector<std::string_view>& items) {
  return items[static_cast<size_t>(rng.Below(static_cast<int64_t>(items.size())))];
}

// Writes statements by recursion: Block asks Statement for one statement after another, and a
// compound statement fills its bodies through Body, which calls Block one level deeper. The writer
// holds only references, so nested blocks share one random stream, one output and the loop_exit of
// the context, which must outlive it.
class Writer {
 public:
  explicit Writer(BodyContext& c) : c_(c), rng_(c.rng), out_(c.out) {}

  // Statement returns between 1 and the remaining budget, so the count lands on exactly 0. A
  // budget of zero or less writes nothing.
  void Block(int64_t budget, int depth) {
    while (budget > 0) budget -= Statement(budget, depth);
  }

 private:
  std::string_view LongVar() { return PickOf(rng_, c_.longs); }
  std::string_view StringVar() { return PickOf(rng_, c_.strings); }

  // Adds to a line that the caller has begun and will end, as the other expression writers do. The
  // << operands are evaluated from left to right, so the draws have a fixed order; adding,
  // removing or moving a draw changes all text generated after it from the same seed.
  void LongExpr() {
    switch (rng_.Below(7)) {
      case 0: out_ << rng_.Between(0, 500); break;
      case 1: out_ << LongVar() << " + 1"; break;
      case 2: out_ << LongVar() << " * 2 - " << rng_.Between(1, 9); break;
      case 3: out_ << "Len(" << StringVar() << ")"; break;
      case 4: out_ << LongVar() << " Mod " << rng_.Between(2, 12); break;
      case 5: out_ << "(" << LongVar() << " + " << LongVar() << ") \\ 2"; break;
      default: out_ << LongVar(); break;
    }
  }

  void StringExpr() {
    switch (rng_.Below(7)) {
      case 0:
      case 1: out_ << PickOf(rng_, kStrings); break;
      case 2: out_ << StringVar() << " & " << PickOf(rng_, kStrings); break;
      case 3: out_ << "Trim$(" << StringVar() << ")"; break;
      case 4: out_ << "UCase$(Left$(" << StringVar() << ", " << rng_.Between(1, 8) << "))"; break;
      case 5: out_ << "CStr(" << LongVar() << ")"; break;
      default: out_ << StringVar(); break;
    }
  }

  void BoolExpr() {
    // The empty test comes first, so no random number is drawn when there is no Boolean variable.
    // The other 60 percent, and a procedure without Booleans, get a comparison from Condition.
    if (!c_.booleans.empty() && rng_.Chance(40)) {
      out_ << (rng_.Chance(50) ? "Not " : "") << PickOf(rng_, c_.booleans);
      return;
    }
    Condition();
  }

  void Condition() {
    switch (rng_.Below(7)) {
      case 0: out_ << LongVar() << " > " << rng_.Between(0, 100); break;
      case 1: out_ << "Len(" << StringVar() << ") = 0"; break;
      case 2: out_ << LongVar() << " >= 1 And " << LongVar() << " <= " << rng_.Between(5, 50); break;
      case 3: out_ << StringVar() << " = " << PickOf(rng_, kStrings); break;
      case 4: out_ << LongVar() << " <> 0 Or " << StringVar() << " <> \"\""; break;
      case 5: out_ << "Not IsNull(" << StringVar() << ")"; break;
      default:
        // Without Boolean variables this choice becomes a comparison, so a condition is written in
        // either case and the surrounding If, While or Until is never left bare.
        if (!c_.booleans.empty()) {
          out_ << PickOf(rng_, c_.booleans);
        } else {
          out_ << LongVar() << " < " << rng_.Between(1, 1000);
        }
        break;
    }
  }

  // Picks an argument that fits the declared type. The names dblValue and vItem are used only when
  // the procedure has locals; otherwise a constant takes their place.
  void Argument(const Param& p) {
    switch (p.type) {
      case ValueType::kLong:
      case ValueType::kInteger:
        if (rng_.Chance(50)) out_ << LongVar(); else out_ << rng_.Between(0, 99);
        break;
      case ValueType::kString:
        if (rng_.Chance(50)) out_ << StringVar(); else out_ << PickOf(rng_, kStrings);
        break;
      case ValueType::kBoolean:
        if (!c_.booleans.empty() && rng_.Chance(50)) out_ << PickOf(rng_, c_.booleans);
        else out_ << (rng_.Chance(50) ? "True" : "False");
        break;
      case ValueType::kDouble: out_ << (c_.has_locals ? "dblValue" : "1.5"); break;
      case ValueType::kVariant: out_ << (c_.has_locals ? "vItem" : "Empty"); break;
      case ValueType::kOther: out_ << "Nothing"; break;
    }
  }

  // Writes the argument list; optional parameters are passed or left out
  // from the first one left out on.
  void Arguments(const ProcPlan& callee, bool parenthesised, bool continued) {
    // Counting stops at the first optional parameter whose draw fails, so a call never has a gap
    // such as "a, , c". With one required and two optional parameters, the call passes one
    // argument half of the time, and two or three a quarter of the time each.
    size_t count = 0;
    while (count < callee.params.size() && (!callee.params[count].optional || rng_.Chance(50))) ++count;
    // A continued call needs a second argument to break before.
    if (continued) count = std::max<size_t>(count, 2);
    if (parenthesised) out_ << "(";
    for (size_t i = 0; i < count; ++i) {
      if (i > 0) out_ << ", ";
      if (continued && i == 1) {
        // The separator just written ends in a space, so the line closes with ", _", the form
        // Visual Basic needs for a continuation. The break comes only before the second argument,
        // which makes the call exactly two physical lines.
        out_ << "_";
        out_.End();
        // The level is raised just around Begin, so that the second half of the call is indented
        // while the next statement starts at the old level.
        out_.Indent();
        out_.Begin();
        out_.Outdent();
      }
      Argument(callee.params[i]);
    }
    if (parenthesised) out_ << ")";
  }

  // A call of `callee`, written as `prefix + name`. Uses two lines when
  // `continued` (the callee has at least two arguments).
  void Call(std::string_view prefix, const ProcPlan& callee, bool continued) {
    out_.Begin();
    // A Sub yields no value and is written as a statement. Visual Basic wants parentheses around
    // the arguments after Call and none without it, hence the two forms.
    if (callee.kind == ProcKind::kSub) {
      if (rng_.Chance(40)) {
        out_ << "Call " << prefix << callee.name;
        Arguments(callee, true, continued);
      } else {
        out_ << prefix << callee.name;
        if (!callee.params.empty()) out_ << " ";
        Arguments(callee, false, continued);
      }
    } else {
      // The result needs a receiver of a fitting type. Without locals there is no Double variable,
      // so the value is converted into a member, as in "m_lngCounter = CLng(Foo(2))". Without
      // Boolean variables the call becomes the condition of a one-line If.
      switch (callee.result) {
        case ValueType::kLong: out_ << LongVar() << " = "; break;
        case ValueType::kString: out_ << StringVar() << " = "; break;
        case ValueType::kBoolean:
          if (!c_.booleans.empty()) out_ << PickOf(rng_, c_.booleans) << " = ";
          else out_ << "If ";
          break;
        case ValueType::kDouble: out_ << (c_.has_locals ? "dblValue = " : "m_lngCounter = CLng("); break;
        default: out_ << (c_.has_locals ? "vItem = " : "m_strLast = CStr("); break;
      }
      out_ << prefix << callee.name;
      Arguments(callee, true, continued);
      // Completes the If begun above, giving for example "If Foo(1) Then m_lngCounter = 0". The
      // test has to match the one that chose the If.
      if (callee.result == ValueType::kBoolean && c_.booleans.empty()) out_ << " Then m_lngCounter = 0";
      if (!c_.has_locals && (callee.result == ValueType::kDouble || callee.result == ValueType::kVariant)) out_ << ")";
    }
    out_.End();
  }

  // Returns false when nothing has been written, and the caller must then fill the line itself. A
  // draw below 45 tries a private procedure of the module first; if that one is unsuitable, the
  // same draw is also below 90 and goes on to the public procedures. Draws from 90 on, or a
  // project without public procedures, lead to the worker object.
  bool CallSomething(bool continued) {
    const int64_t r = rng_.Below(100);
    if (r < 45 && !c_.module.callable_private.empty()) {
      const size_t k = c_.module.callable_private[static_cast<size_t>(
          rng_.Below(static_cast<int64_t>(c_.module.callable_private.size())))];
      const ProcPlan& callee = c_.module.procs[k];
      // Skips the procedure being written, so that it doesn't call itself directly. A continued
      // call needs two parameters, because Arguments raises its count to 2 and would otherwise
      // index past the end.
      if (k != c_.proc_index && (!continued || callee.params.size() >= 2)) {
        Call("", callee, continued);
        return true;
      }
    }
    if (r < 90 && !c_.project.public_procs.empty()) {
      const ProcRef ref = c_.project.public_procs[static_cast<size_t>(
          rng_.Below(static_cast<int64_t>(c_.project.public_procs.size())))];
      const ModulePlan& target = c_.project.modules[ref.module];
      const ProcPlan& callee = target.procs[ref.proc];
      // The identity test compares addresses, so the context must refer to the procedure inside
      // the plan itself; a copy would not be recognised as the same procedure.
      if (&callee == &c_.proc || (continued && callee.params.size() < 2)) return false;
      std::string prefix;
      if (rng_.Chance(30)) prefix = target.name + ".";
      Call(prefix, callee, continued);
      return true;
    }
    if (c_.worker != nullptr && !continued) {
      for (size_t k = 0; k < c_.worker->procs.size(); ++k) {
        // Each try adds a fresh offset of 0 to 6 to k and wraps round: with 4 procedures, k = 1
        // and offset 6 give 7 % 4 = 3. Property procedures are passed over here, as WorkerBlock
        // uses the properties.
        const ProcPlan& callee = c_.worker->procs[(k + static_cast<size_t>(rng_.Below(7))) % c_.worker->procs.size()];
        if (callee.is_public && !callee.is_event_handler &&
            (callee.kind == ProcKind::kSub || callee.kind == ProcKind::kFunction)) {
          Call("objWorker.", callee, false);
          return true;
        }
      }
    }
    return false;
  }

  // Writes exactly one line. A choice that needs a variable, control or callee the context lacks
  // leaves the switch and ends at the counter line below it, so the budget still holds.
  void SimpleLine(int depth) {
    switch (rng_.Below(16)) {
      case 0:
      case 1:
        out_.Begin() << LongVar() << " = ";
        LongExpr();
        if (rng_.Chance(15)) out_ << PickOf(rng_, kTrailing);
        out_.End();
        return;
      case 2:
      case 3:
        out_.Begin() << StringVar() << " = ";
        StringExpr();
        out_.End();
        return;
      case 4:
        if (!c_.booleans.empty()) {
          out_.Begin() << PickOf(rng_, c_.booleans) << " = ";
          Condition();
          out_.End();
          return;
        }
        break;
      case 5:
        out_.Begin() << "If ";
        Condition();
        out_ << " Then " << LongVar() << " = ";
        LongExpr();
        out_.End();
        return;
      case 6:
        out_.Begin() << "If ";
        Condition();
        out_ << " Then " << StringVar() << " = ";
        StringExpr();
        out_ << " Else " << StringVar() << " = \"\"";
        out_.End();
        return;
      case 7:
        out_.Begin() << "If ";
        Condition();
        // Outside a loop that has its own Exit statement, loop_exit is empty and the line leaves
        // the procedure. Inside one, it leaves the loop in 70 percent of the cases and the
        // procedure in the rest.
        out_ << " Then " << (c_.loop_exit.empty() || rng_.Chance(30) ? ExitStatement(c_.proc) : c_.loop_exit);
        out_.End();
        return;
      case 8:
      case 9:
      case 10:
        if (CallSomething(false)) return;
        break;
      case 11:
        out_.Line(PickOf(rng_, kComments));
        return;
      case 12:
        out_.Begin() << "Debug.Print \"Z\xE4hler: \" & CStr(" << LongVar() << "); \" \" & " << StringVar();
        out_.End();
        return;
      case 13:
        // Two statements joined by a colon count as one line of the budget, which is measured in
        // physical lines.
        out_.Begin() << LongVar() << " = 0: " << StringVar() << " = " << PickOf(rng_, kStrings);
        out_.End();
        return;
      case 14:
        if (!c_.text_boxes.empty()) {
          out_.Begin() << PickOf(rng_, c_.text_boxes) << ".Text = ";
          StringExpr();
          out_.End();
          return;
        }
        if (!c_.labels.empty()) {
          out_.Begin() << PickOf(rng_, c_.labels) << ".Caption = ";
          StringExpr();
          out_.End();
          return;
        }
        break;
      default:
        if (!c_.buttons.empty()) {
          out_.Begin() << PickOf(rng_, c_.buttons) << ".Enabled = ";
          BoolExpr();
          out_.End();
          return;
        }
        // Blank lines are left only inside nested blocks, and they use up a line of the budget
        // like a statement.
        if (depth > 1 && rng_.Chance(30)) {
          out_.Blank();
          return;
        }
        break;
    }
    // Fallback for the choices above that found nothing to use. It relies on nothing but the
    // module's counter member, so it suits any context.
    out_.Begin() << "m_lngCounter = m_lngCounter + 1";
    out_.End();
  }

  // Two physical lines joined by " _".
  void ContinuedLine() {
    switch (rng_.Below(3)) {
      case 0:
        out_.Begin() << StringVar() << " = \"SELECT Name, Wert \" & _";
        out_.End();
        out_.Indent();
        out_.Begin() << "\"FROM Tabelle WHERE Id = \" & CStr(" << LongVar() << ")";
        out_.End();
        out_.Outdent();
        return;
      case 1:
        // A failed call has written nothing, so falling through to the two-line comment still
        // gives exactly two lines.
        if (CallSomething(true)) return;
        [[fallthrough]];
      default:
        // In Visual Basic a comment ending in " _" goes on in the next line, so the second line is
        // comment text although it has no apostrophe.
        out_.Line("' Dieser Kommentar geht in der n\xE4" "chsten Zeile weiter _");
        out_.Indent();
        out_.Line("und endet hier");
        out_.Outdent();
        return;
    }
  }

  // Splits `inner` lines into `parts` bodies of at least one line each.
  std::vector<int64_t> Split(int64_t inner, int64_t parts) {
    // Needs parts of at least 1 and inner no smaller than parts; otherwise the ones alone would
    // exceed the budget. For 5 lines in 2 parts, both start at 1 and the other 3 lines are dealt
    // out at random, for example as 3 and 2.
    std::vector<int64_t> sizes(static_cast<size_t>(parts), 1);
    for (int64_t rest = inner - parts; rest > 0; --rest) ++sizes[static_cast<size_t>(rng_.Below(parts))];
    return sizes;
  }

  void Body(int64_t lines, int depth) {
    out_.Indent();
    Block(lines, depth + 1);
    out_.Outdent();
  }

  void IfBlock(int64_t inner, int depth) {
    // Branches: If only, If/Else, or If/ElseIf.../Else.
    // Each ElseIf or Else line takes one of the `inner` lines; every branch
    // keeps a body of at least one line.
    int64_t branches = 1;
    // With b branches there are b bodies and b - 1 lines for ElseIf or Else, so 2b - 1 must not
    // exceed inner. For inner = 5 that allows 3 branches: 2 header lines and 3 bodies of one line.
    if (inner >= 3 && rng_.Chance(50)) branches = std::min<int64_t>((inner + 1) / 2, rng_.Between(2, 4));
    const bool has_else = branches > 1 && rng_.Chance(70);
    const std::vector<int64_t> sizes = Split(inner - (branches - 1), branches);
    for (int64_t b = 0; b < branches; ++b) {
      out_.Begin();
      if (b == 0) {
        out_ << "If ";
        Condition();
        out_ << " Then";
      } else if (b == branches - 1 && has_else) {
        out_ << "Else";
      } else {
        out_ << "ElseIf ";
        Condition();
        out_ << " Then";
      }
      out_.End();
      Body(sizes[static_cast<size_t>(b)], depth);
    }
    out_.Line("End If");
  }

  // Writes a loop of inner + 2 lines. The matching Exit statement is put into the context before
  // the body is written, because SimpleLine reads it there at any depth below.
  void LoopBlock(int64_t inner, int depth) {
    const std::string_view saved = c_.loop_exit;
    const std::string_view counter = c_.has_locals ? "lngIndex" : "m_lngCounter";
    switch (rng_.Below(6)) {
      case 0:
        out_.Begin() << "For " << counter << " = 1 To " << LongVar();
        out_.End();
        c_.loop_exit = "Exit For";
        Body(inner, depth);
        out_.Begin() << "Next " << counter;
        out_.End();
        break;
      case 1:
        out_.Begin() << "For " << counter << " = " << LongVar() << " To 0 Step -1";
        out_.End();
        c_.loop_exit = "Exit For";
        Body(inner, depth);
        out_.Line("Next");
        break;
      case 2:
        // The loop variable vItem is a local, so without locals this choice turns into a Do While
        // loop. The collection follows the component: the member collection of a class, Controls
        // where a text box exists, an array elsewhere.
        if (c_.has_locals) {
          out_.Begin() << "For Each vItem In ";
          if (c_.module.kind == ComponentKind::kClass) out_ << "m_colEntries";
          else if (!c_.text_boxes.empty()) out_ << "Controls";
          else out_ << "Array(1, 2, 3)";
          out_.End();
          c_.loop_exit = "Exit For";
          Body(inner, depth);
          out_.Line("Next vItem");
          break;
        }
        [[fallthrough]];
      case 3:
        out_.Begin() << "Do While ";
        Condition();
        out_.End();
        c_.loop_exit = "Exit Do";
        Body(inner, depth);
        out_.Line("Loop");
        break;
      case 4:
        out_.Line("Do");
        c_.loop_exit = "Exit Do";
        Body(inner, depth);
        out_.Begin() << "Loop Until ";
        Condition();
        out_.End();
        break;
      default:
        out_.Begin() << "While ";
        Condition();
        out_.End();
        c_.loop_exit = {};  // While has no Exit statement of its own
        Body(inner, depth);
        out_.Line("Wend");
        break;
    }
    // Lines after a nested loop belong to the enclosing one again and need its Exit statement, or
    // none outside all loops.
    c_.loop_exit = saved;
  }

  // Writes a flat block of inner + 2 lines without nesting. The object chosen here and the members
  // used in the body depend on the same tests of the kind and of the text boxes, so both places
  // must change together.
  void WithBlock(int64_t inner) {
    const ComponentKind kind = c_.module.kind;
    out_.Begin() << "With ";
    if (kind == ComponentKind::kModule) {
      out_ << "m_tCurrent";
    } else if (kind == ComponentKind::kClass) {
      out_ << "m_colEntries";
    } else if (!c_.text_boxes.empty()) {
      out_ << PickOf(rng_, c_.text_boxes);
    } else {
      out_ << "Err";
    }
    out_.End();
    out_.Indent();
    for (int64_t k = 0; k < inner; ++k) {
      out_.Begin();
      switch (kind) {
        case ComponentKind::kModule:
          if (k % 2 == 0) {
            out_ << ".Name = ";
            StringExpr();
          } else {
            out_ << ".Count = ";
            LongExpr();
          }
          break;
        case ComponentKind::kClass:
          if (k % 2 == 0) {
            out_ << ".Add ";
            StringExpr();
          } else {
            // Testing .Count first means that the collection has an element 1 to remove.
            out_ << "If .Count > " << rng_.Between(10, 99) << " Then .Remove 1";
          }
          break;
        default:
          if (c_.text_boxes.empty()) {
            out_ << (k % 2 == 0 ? ".Clear" : ".Number = 0");
          } else if (k % 3 == 0) {
            out_ << ".Text = ";
            StringExpr();
          } else if (k % 3 == 1) {
            out_ << ".SelStart = 0: .SelLength = Len(.Text)";
          } else {
            out_ << ".Enabled = ";
            BoolExpr();
          }
          break;
      }
      out_.End();
    }
    out_.Outdent();
    out_.Line("End With");
  }

  // The caller must have checked that there is a worker with at least one property. Of 5 lines,
  // the first creates the object, 3 use a random property each, and the last releases it.
  void WorkerBlock(int64_t lines) {
    // Create, use and release the object, within `lines` (at least 3).
    const ModulePlan& cls = *c_.worker;
    out_.Begin() << "Set objWorker = New " << cls.name;
    out_.End();
    for (int64_t k = 0; k < lines - 2; ++k) {
      const PropertyPlan& prop = cls.properties[static_cast<size_t>(rng_.Below(static_cast<int64_t>(cls.properties.size())))];
      out_.Begin();
      // How a property is used depends on its type: objects are assigned with Set, strings are
      // written, Longs are read into a variable, and the others are printed.
      if (prop.is_object) {
        out_ << "Set objWorker." << prop.name << " = Nothing";
      } else if (prop.type == ValueType::kString) {
        out_ << "objWorker." << prop.name << " = ";
        StringExpr();
      } else if (prop.type == ValueType::kLong) {
        out_ << LongVar() << " = objWorker." << prop.name;
      } else {
        out_ << "Debug.Print objWorker." << prop.name;
      }
      out_.End();
    }
    out_.Line("Set objWorker = Nothing");
  }

  // Writes one statement of at most `budget` lines; returns the lines used.
  int64_t Statement(int64_t budget, int depth) {
    // A block needs 3 lines: opening, body and end. Blocks start at depth 4 at the latest, which
    // bounds the recursion; deeper bodies consist of simple and continued lines.
    if (budget >= 3 && depth <= 4 && rng_.Chance(depth == 1 ? 35 : 25)) {
      // The bound on the inner lines halves with each level: 20 at depth 1, then 10, 5 and 2. With
      // a budget of 12 at depth 1, an If gets 1 to min(10, 20) = 10 inner lines and so uses 3 to
      // 12 in all.
      const int64_t cap = std::max<int64_t>(1, 40 >> depth);
      const int64_t kind = rng_.Below(10);
      if (kind < 4) {
        const int64_t inner = 1 + rng_.Below(std::min(budget - 2, cap));
        IfBlock(inner, depth);
        return inner + 2;
      }
      // Select Case needs 4 lines: opening, one Case, its body and the end. With a budget of 3
      // this draw goes on to the loop below.
      if (kind < 5 && budget >= 4) {
        // Select Case: each Case line has a body of at least one line.
        const int64_t inner = 2 + rng_.Below(std::min(budget - 3, cap));
        // Each case takes its own line and at least one body line, so there are at most inner / 2
        // of them. For inner = 7 that is 3 cases, which leaves 4 lines for Split to share out.
        const int64_t cases = std::max<int64_t>(1, std::min<int64_t>(rng_.Between(2, 5), inner / 2));
        SelectCases(cases, inner - cases, depth);
        return inner + 2;
      }
      if (kind < 8) {
        const int64_t inner = 1 + rng_.Below(std::min(budget - 2, cap));
        LoopBlock(inner, depth);
        return inner + 2;
      }
      if (kind < 9) {
        const int64_t inner = 1 + rng_.Below(std::min<int64_t>(budget - 2, 5));
        WithBlock(inner);
        return inner + 2;
      }
      // Without a usable worker nothing is written here, and control goes on to the simple or
      // continued line below.
      if (c_.worker != nullptr && !c_.worker->properties.empty()) {
        const int64_t lines = std::min<int64_t>(budget, rng_.Between(3, 5));
        WorkerBlock(lines);
        return lines;
      }
    }
    if (budget >= 2 && rng_.Chance(6)) {
      ContinuedLine();
      return 2;
    }
    SimpleLine(depth);
    return 1;
  }

  void SelectCases(int64_t cases, int64_t body_lines, int depth) {
    const std::vector<int64_t> sizes = Split(body_lines, cases);
    const bool on_string = rng_.Chance(35);
    out_.Begin() << "Select Case " << (on_string ? StringVar() : LongVar());
    out_.End();
    for (int64_t k = 0; k < cases; ++k) {
      out_.Begin() << "Case ";
      if (k == cases - 1 && cases > 1) {
        out_ << "Else";
      } else if (on_string) {
        out_ << (k == 0 ? "\"A\"" : "\"B\", \"C\"");
      } else {
        // The numeric forms by position are "0", "1, 2, 3", "20 To 29" and "Is > 300". Statement
        // asks for at most 5 cases and the last of several is Case Else, so k stays below 4 here.
        switch (k % 4) {
          case 0: out_ << k; break;
          case 1: out_ << "1, 2, " << (k + 2); break;
          case 2: out_ << (k * 10) << " To " << (k * 10 + 9); break;
          default: out_ << "Is > " << (k * 100); break;
        }
      }
      out_.End();
      Body(sizes[static_cast<size_t>(k)], depth);
    }
    out_.Line("End Select");
  }

  BodyContext& c_;
  SplitMixRng& rng_;
  CodeBuffer& out_;
};

}  // namespace

// The three kinds of property procedure share one Exit statement. The views refer to string
// literals and stay valid for the whole run.
std::string_view ExitStatement(const ProcPlan& proc) {
  switch (proc.kind) {
    case ProcKind::kSub: return "Exit Sub";
    case ProcKind::kFunction: return "Exit Function";
    default: return "Exit Property";
  }
}

// Must run before WriteBlock, as it gives the long and string pools the entry that the writer
// picks without a test. The pools hold views of names in the plan, so the plan must stay alive and
// unchanged while they are used.
void PreparePools(BodyContext& c) {
  c.longs = {"m_lngCounter"};
  c.strings = {"m_strLast"};
  c.booleans.clear();
  if (c.has_locals) {
    // A repeated name is drawn more often: before parameters are added, lngCount comes up in 2 of
    // 4 picks and strText in 2 of 3.
    c.longs.insert(c.longs.end(), {"lngIndex", "lngCount", "lngCount"});
    c.strings.insert(c.strings.end(), {"strText", "strText"});
    c.booleans.push_back("blnOk");
  }
  // Parameters of the three pooled types become variables of the body; the others are not used
  // there.
  for (const Param& p : c.proc.params) {
    switch (p.type) {
      case ValueType::kLong: c.longs.push_back(p.name); break;
      case ValueType::kString: c.strings.push_back(p.name); break;
      case ValueType::kBoolean: c.booleans.push_back(p.name); break;
      default: break;
    }
  }
  // The control pools are appended to, while the variable pools above start afresh. Types must
  // match exactly, and other controls are ignored.
  for (const ControlPlan& control : c.module.controls) {
    if (control.type == "VB.TextBox") c.text_boxes.push_back(control.name);
    if (control.type == "VB.Label") c.labels.push_back(control.name);
    if (control.type == "VB.CommandButton") c.buttons.push_back(control.name);
  }
}

// Entry point for a run of exactly budget lines. The depth sets how likely and how long nested
// blocks are. The random stream and the output live in the context, so successive calls continue
// where the last one stopped.
void WriteBlock(BodyContext& context, int64_t budget, int depth) {
  Writer writer(context);
  writer.Block(budget, depth);
}

}  // namespace qorvex::bench
