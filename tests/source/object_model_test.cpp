// Procedures are found by name whatever its case and length, and by kind;
// a host attached to the environment reaches every component.
#include "source/object_model.h"

#include <gtest/gtest.h>

#include <string>

#include "source/utf.h"

namespace qorvex {
namespace {

// Builds a code module and a small environment in memory and questions them directly, with no
// project files. The first test looks up procedures by name and kind in one CodeModule. The second
// sets a host on a VBE between adding two projects and then asks each component for its host.
TEST(ProcedureLookupTest, FindsByNameIgnoringCaseAndByKind) {
  const std::u16string long_name(100, u'N');
  CodeModuleContent content;
  // Twelve lines hold four procedures of three lines each, starting at 1, 4, 7 and 10.
  for (int i = 1; i <= 12; ++i) content.lines.push_back(u"x");
  content.procedures = {{u"Value", kProcGet, 1, 3, 1},
                        {u"Value", kProcLet, 4, 3, 4},
                        {u"\u00c4nderung", kProcPlain, 7, 3, 7},
                        {long_name, kProcPlain, 10, 3, 10}};
  const CodeModule module(std::move(content));
  const struct {
    std::u16string name;
    ProcKind kind;
    int64_t start;  // 0: not found
  } cases[] = {
      {u"value", kProcGet, 1},
      {u"VALUE", kProcLet, 4},
      {u"Value", kProcSet, 0},
      {u"\u00e4nderung", kProcPlain, 7},
      {std::u16string(100, u'n'), kProcPlain, 10},
      {std::u16string(99, u'n'), kProcPlain, 0},
      {u"Valu", kProcGet, 0},
  };
  for (const auto& c : cases) {
    const Procedure* p = module.FindProcedure(c.name, c.kind);
    // A null result counts as 0, which cannot be mistaken for a hit because the start lines here
    // begin at 1.
    EXPECT_EQ(p == nullptr ? 0 : p->StartLine, c.start);
  }
}

TEST(ObjectCollectionTest, AHostReachesEveryComponent) {
  struct NoPanes : HostServices {
    std::shared_ptr<CodePane> CodePaneFor(VBComponent&) override { return nullptr; }
  };
  const auto component = [](const std::u16string& name) {
    return std::make_shared<VBComponent>(name, kStdModule, CodeModuleContent{});
  };
  VBE vbe;
  auto before = std::make_shared<VBProject>(u"Before");
  before->VBComponents().Add(component(u"A"));
  vbe.VBProjects().Add(before);
  const auto host = std::make_shared<NoPanes>();
  vbe.SetHost(host);
  auto after = std::make_shared<VBProject>(u"After");
  after->VBComponents().Add(component(u"B"));
  vbe.VBProjects().Add(after);
  // A was in place before the host, B arrived inside its project, and C joins a project already
  // attached.
  before->VBComponents().Add(component(u"C"));
  int64_t reached = 0;
  for (const auto& project : vbe.VBProjects()) {
    for (const auto& c : project->VBComponents()) {
      EXPECT_EQ(c->Host(), host) << ToUtf8(c->Name());
      ++reached;
    }
  }
  // Without this count the test would also pass if the loops visited nothing.
  EXPECT_EQ(reached, 3);
}

}  // namespace
}  // namespace qorvex
