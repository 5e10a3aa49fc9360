// The modules' graph of the last run: an edge from module i to module j for
// each non-zero coupling cell (i, j), weighted by the cell. Its strongly
// connected components are the cycles between modules, and its clustered
// order puts modules that use each other side by side, each cycle in one
// block, so that the coupling matrix can be read as a picture.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "metrics/coupling_matrix.h"

namespace qorvex {

struct CouplingEdge {
  int64_t from = 0;   // the module whose code refers
  int64_t to = 0;     // the module whose names it refers to
  int64_t count = 0;  // the cell, always above 0
};

// The non-zero cells of modules 1..n, by row and then by column; cells
// beyond n are left out.
std::vector<CouplingEdge> CouplingEdges(const CouplingMatrix& matrix, int64_t n);

struct ModuleComponents {
  // Each component's modules, ascending. A component comes after every
  // component it uses; among the rest, in the order of a depth-first walk
  // from module 1 upwards, so that related modules stay close.
  std::vector<std::vector<int64_t>> components;
  // The component of each module (index 1..n; entry 0 is unused).
  std::vector<size_t> component_of;

  // A component of more than one module: its modules use each other.
  bool IsCycle(size_t component) const { return components[component].size() > 1; }
  bool InCycle(int64_t module) const { return IsCycle(component_of[static_cast<size_t>(module)]); }
};

// The strongly connected components of modules 1..n under `edges` (module
// indices in 1..n). Iterative, so that tens of thousands of modules in one
// chain need no deep call stack.
ModuleComponents StronglyConnectedModules(int64_t n, std::span<const CouplingEdge> edges);

// The modules in the components' order, each component's modules together.
std::vector<int64_t> ClusteredModuleOrder(const ModuleComponents& components);

}  // namespace qorvex
