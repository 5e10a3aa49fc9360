// Test fixture: two modules whose procedures' rows must lead to their own
// headers: property procedures of one name and different kinds, and comments
// above two headers, so that a block's first line is not its header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/vb_project.h"

namespace qorvex::testing {

inline const std::vector<VbModule> kLocatedModules = {
    {"Module", "A",
     "Private mWert As Long\n"                      // 1
     "' the value\n"                                // 2
     "Public Property Get Wert() As Long\n"         // 3
     "    Wert = mWert\n"                           // 4
     "End Property\n"                               // 5
     "Public Property Let Wert(ByVal v As Long)\n"  // 6
     "    mWert = v\n"                              // 7
     "End Property\n"                               // 8
     "' shows it\n"                                 // 9
     "Public Sub Zeigen()\n"                        // 10
     "    Wert = 1\n"                               // 11
     "End Sub\n"},
    {"Class", "B",
     "Private mZiel As Object\n"                      // 1
     "Public Property Set Ziel(ByVal o As Object)\n"  // 2
     "    Set mZiel = o\n"                            // 3
     "End Property\n"                                 // 4
     "Public Property Get Ziel() As Object\n"         // 5
     "    Set Ziel = mZiel\n"                         // 6
     "End Property\n"                                 // 7
     "Public Function Wert() As Long\n"               // 8
     "End Function\n"}};                              // 9

struct LocatedProcedure {
  std::string module;
  std::string procedure;  // the "Proc" cell, with its kind's suffix
  int64_t line;           // code line of the header in the module
};

inline const LocatedProcedure kLocatedProcedures[] = {
    {"A", "Wert(Get)", 3}, {"A", "Wert(Let)", 6}, {"A", "Zeigen", 10},
    {"B", "Ziel(Set)", 2}, {"B", "Ziel(Get)", 5}, {"B", "Wert", 8},
};

}  // namespace qorvex::testing
