// Procedures are found by name whatever its case and length, and by kind.
#include <gtest/gtest.h>

#include <string>

#include "source/object_model.h"

namespace qorvex {
namespace {

TEST(ProcedureLookupTest, FindsByNameIgnoringCaseAndByKind) {
  const std::u16string long_name(100, u'N');
  CodeModuleContent content;
  for (int i = 1; i <= 12; ++i) content.lines.push_back(u"x");
  content.procedures = {{u"Value", kProcGet, 1, 3, 1},
                        {u"Value", kProcLet, 4, 3, 4},
                        {u"\u00c4nderung", kProcPlain, 7, 3, 7},
                        {long_name, kProcPlain, 10, 3, 10}};
  const CodeModule module(std::move(content));
  const struct {
    std::u16string name;
    int16_t kind;
    int64_t start;  // 0: not found
  } cases[] = {
      {u"value", kProcGet, 1},        {u"VALUE", kProcLet, 4},
      {u"Value", kProcSet, 0},        {u"\u00e4nderung", kProcPlain, 7},
      {std::u16string(100, u'n'), kProcPlain, 10},
      {std::u16string(99, u'n'), kProcPlain, 0},
      {u"Valu", kProcGet, 0},
  };
  for (const auto& c : cases) {
    const Procedure* p = module.FindProcedure(c.name, c.kind);
    EXPECT_EQ(p == nullptr ? 0 : p->StartLine, c.start);
  }
}

}  // namespace
}  // namespace qorvex
