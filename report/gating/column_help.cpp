// The advice, by the name findings give the column.
#include "report/gating/column_help.h"

namespace qorvex::cli {
namespace {

// Holds one piece of advice for each column name that findings use, and finds it by comparing the
// name of a limit with the entries in turn. The comparison is exact, upper and lower case
// included, so an entry has to be spelled as column_limits.cpp spells the finding's name. The
// texts are constants, so the views handed out stay valid for the whole run.
struct Advice {
  std::string_view name;  // as ColumnLimit::name
  std::string_view text;
};

// Shared by LOC and Stmts, since a procedure that is too long by either count is shortened the
// same way.
constexpr std::string_view kSplitProcedure =
    "Split the procedure into steps that each do one thing, each a procedure of its own named "
    "by what it does; remove code that is never run.";
constexpr std::string_view kSplitModule =
    "Split the module by concern: move the procedures that work on the same data into a module "
    "or class of their own.";

// A name has "module." only where procedures have a column of the same title: "module.LOC" beside
// "LOC", but plain "Proc". "Statements" needs no entry, because a limit given under that name is
// called "Stmts". A column added to kLimitColumns needs its advice added here.
constexpr Advice kAdvice[] = {
    {"Par",
     "Pass fewer values: gather parameters that travel together into a Type or a class, or split "
     "the procedure by what its parameters serve."},
    {"McCabe",
     "Move the work of each branch into a procedure of its own, replace long If/ElseIf chains by "
     "a lookup table, and leave early instead of nesting."},
    {"Indent",
     "Leave early (Exit Sub, Exit Function) on the exceptional cases, and move the body of a deep "
     "loop or If block into a procedure of its own."},
    {"LOC", kSplitProcedure},
    {"Stmts", kSplitProcedure},
    {"Comment",
     "Remove comments that repeat the code or keep old code; keep those that say why."},
    {"Empty", "Remove runs of blank lines: one blank line between two steps is enough."},
    {"LineLen",
     "Break long lines with a ' _' continuation, or give a long expression's parts variables "
     "with names."},
    {"FanIn",
     "Many places call this procedure: split it by what its callers need, so that a change to "
     "one part reaches fewer of them."},
    {"FanOut",
     "Gather related calls into procedures of their own, or move the procedure beside the code "
     "it uses."},
    {"InfoFlow",
     "Pass values as parameters and results rather than through module or global variables, "
     "and split the procedure by the data it changes."},
    {"module.LOC", kSplitModule},
    {"module.Stmts", kSplitModule},
    {"Glob.Var",
     "Make module-level variables Private and reach them through procedures or properties, or "
     "move them into a class."},
    {"Glob.Var+",
     "Pass state as parameters, or gather related module-level variables into a class or a "
     "Type."},
    {"Const",
     "Make constants that only this module uses Private, or gather shared ones in an Enum."},
    {"Const+", "Gather related constants into an Enum, and remove those no code uses."},
    {"Proc",
     "Make procedures that no other module calls Private, or split the module so that each part "
     "has a smaller public interface."},
    {"Proc+",
     "Move groups of private procedures that serve one task into a module or class of their "
     "own."},
    {"module.FanIn",
     "Many modules use this one: keep its public interface small, or split it by what its users "
     "need."},
    {"module.FanOut",
     "Move the code that uses other modules into the modules it concerns, or reach them through "
     "one module in between."},
};

}  // namespace

std::string_view HowToLower(const ColumnLimit& limit) {
  for (const Advice& advice : kAdvice) {
    if (advice.name == limit.name) return advice.text;
  }
  // A name without an entry gives an empty view, not an error; the Sonar rule's description would
  // then end after "To lower it:".
  return {};
}

}  // namespace qorvex::cli
