// The module detail's lists from a coupling matrix: cells counted one by one
// and by shared terms, components that are more or fewer than the matrix's
// modules, the first of two equal names, and the lists' text.
#include "ui/module_coupling.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "source/utf.h"

namespace qorvex {
namespace {

VBComponents Components(const std::vector<std::u16string>& names) {
  VBComponents components;
  for (const auto& name : names) {
    components.Add(std::make_shared<VBComponent>(name, kStdModule, CodeModuleContent{}));
  }
  return components;
}

// Three modules: 1 refers three times to 2, 2 once to 1 and twice to 3, and
// 3 twice to 1 through a term (whose weight on its own column never counts).
CouplingMatrix Matrix() {
  CouplingMatrix matrix;
  matrix.Recreate(3);
  matrix.Add(1, 2, 3);
  matrix.Increment(2, 1);
  matrix.Add(2, 3, 2);
  matrix.AddTerm(3,
                 std::make_shared<CouplingMatrix::ColumnWeights>(
                     CouplingMatrix::ColumnWeights{{1, 1}, {3, 1}}),
                 2);
  return matrix;
}

std::string Text(const CouplingMatrix& matrix, const std::vector<std::u16string>& components,
                 const std::u16string& module) {
  const std::optional<ModuleCoupling> coupling =
      CouplingOfModule(matrix, Components(components), module);
  return coupling ? ToUtf8(CouplingText(*coupling)) : "none";
}

TEST(ModuleCouplingTest, ListsTheModulesRowAndColumnInComponentOrder) {
  const CouplingMatrix matrix = Matrix();
  const struct {
    std::vector<std::u16string> components;
    std::u16string module;
    std::string text;
  } kCases[] = {
      {{u"A", u"B", u"C"}, u"A", "FanOut:\n3 * B\n\nFanIn:\n1 * B, 2 * C"},
      {{u"A", u"B", u"C"}, u"B", "FanOut:\n1 * A, 2 * C\n\nFanIn:\n3 * A"},
      {{u"A", u"B", u"C"}, u"C", "FanOut:\n2 * A\n\nFanIn:\n2 * B"},
      // The names are those of the components at the matrix's positions.
      {{u"X", u"Y", u"Z"}, u"Y", "FanOut:\n1 * X, 2 * Z\n\nFanIn:\n3 * X"},
      // Fewer components than the matrix has modules: the rest is not listed.
      {{u"A", u"B"}, u"B", "FanOut:\n1 * A\n\nFanIn:\n3 * A"},
      // More: what lies beyond the matrix is 0.
      {{u"A", u"B", u"C", u"D"}, u"D", "FanOut:\n-\n\nFanIn:\n-"},
      // Two of the same name: the first counts.
      {{u"A", u"B", u"B"}, u"B", "FanOut:\n1 * A, 2 * B\n\nFanIn:\n3 * A"},
      // Names compare exactly.
      {{u"A", u"B", u"C"}, u"b", "none"},
      {{u"A", u"B", u"C"}, u"(gesamt)", "none"},
      {{}, u"A", "none"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Text(matrix, c.components, c.module), c.text) << ToUtf8(c.module);
  }
}

TEST(ModuleCouplingTest, ListsHoldTheCountsAndNames) {
  const std::optional<ModuleCoupling> coupling =
      CouplingOfModule(Matrix(), Components({u"A", u"B", u"C"}), u"B");
  ASSERT_TRUE(coupling);
  ASSERT_EQ(coupling->fan_out.size(), 2u);
  EXPECT_EQ(coupling->fan_out[1].module, u"C");
  EXPECT_EQ(coupling->fan_out[1].count, 2);
  EXPECT_EQ(CouplingList(coupling->fan_in), u"3 * A");
  EXPECT_EQ(CouplingList({}), u"-");
}

}  // namespace
}  // namespace qorvex
