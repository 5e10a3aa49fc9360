// The recorder's notes of one run: which references, their kind and code
// line, and that each run starts afresh.
#include <gtest/gtest.h>

#include <algorithm>

#include "source/utf.h"
#include "tests/support/vb_project.h"

namespace qorvex::testing {
namespace {

// "procedure line name kind target" for each note.
std::vector<std::string> Notes(const AnalysisDocument& doc) {
  static const char* const kKinds[] = {"call", "read", "write"};
  std::vector<std::string> notes;
  for (const RecordedReference& r : doc.References()) {
    const RecordedProcedure& p = doc.RecordedProcedures()[static_cast<size_t>(r.procedure)];
    notes.push_back(ToUtf8(p.name) + " " + std::to_string(r.line) + " " + ToUtf8(r.name) + " " +
                    kKinds[static_cast<int>(r.kind)] + " " + std::to_string(r.target_module) +
                    (r.couples ? " couples" : "") + (r.counts_flow ? " flow" : ""));
  }
  return notes;
}

TEST(ReferenceRecorderTest, NotesWhatTheScansCountOnTheirCodeLines) {
  TempProject project({{"Module", "A",
                        "Public G As Long\n"
                        "Public Sub Helper()\n"
                        "End Sub\n"},
                       {"Module", "B",
                        "Private m As Long\n"
                        "Public Function Work(ByVal p As Long, q As Long) As Long\n"
                        "    ' Helper in a comment\n"
                        "    m = G + _\n"
                        "        Helper + _\n"
                        "    G\n"
                        "    G = m: m = 2: Helper\n"
                        "    p = 1: q = p: Work = \"Helper\"\n"
                        "End Function\n"}});
  for (const bool literal : {false, true}) {
    Session s(project.Load());
    s.doc->SetLiteralScans(literal);
    s.doc->RecordReferences(true);
    s.Analyse();
    ASSERT_EQ(s.doc->RecordedProcedures().size(), 2u);
    EXPECT_FALSE(s.doc->RecordedProcedures()[0].function_result);
    EXPECT_TRUE(s.doc->RecordedProcedures()[1].function_result);
    EXPECT_EQ(s.doc->RecordedProcedures()[1].header_line, 2);
    // The continued line's parts keep their own lines; a second write of m
    // counts nothing; every use of A's global from B couples; the ByVal
    // parameter's assignment is no write.
    EXPECT_EQ(Notes(*s.doc), (std::vector<std::string>{
                                 "Work 4 m write 2 flow",
                                 "Work 4 g read 1 couples flow",
                                 "Work 5 helper call 1 couples",
                                 "Work 6 g read 1 couples",
                                 "Work 7 g write 1 couples flow",
                                 "Work 7 m read 2 flow",
                                 "Work 7 helper call 1 couples",
                                 "Work 8 q write 0 flow",
                                 "Work 8 p read 0 flow",
                             }))
        << (literal ? "literal" : "indexed");
    EXPECT_EQ(s.doc->References()[0].module, 2);

    // A second run starts afresh; switched off, no notes are kept.
    s.Analyse();
    EXPECT_EQ(s.doc->References().size(), 9u);
    s.doc->RecordReferences(false);
    s.Analyse();
    EXPECT_TRUE(s.doc->References().empty());
  }
}

TEST(ReferenceRecorderTest, ACancelledOrFailedRunLeavesNoNotes) {
  // With `calls` calls from each of B and D to Shared; 20,000 each overflow
  // its fan-in.
  auto project = [](int calls) {
    return TempProject({{"Module", "A", "Public Sub Shared()\nEnd Sub\n"},
                        {"Module", "B", CallingProcedure("P1", {"Shared"}, calls)},
                        {"Module", "C", "Public Sub Q()\n    Shared\nEnd Sub\n"},
                        {"Module", "D", CallingProcedure("P2", {"Shared"}, calls)}});
  };
  const TempProject small = project(300);
  Session s(small.Load());
  s.doc->RecordReferences(true);
  s.Analyse();
  ASSERT_EQ(s.doc->References().size(), 601u);
  // Cancelled in step 2, after B was measured.
  const int64_t polls = s.events.Polls();
  s.events.At(polls + polls * 3 / 4, [&s] { s.doc->ProgressForm()->C_Abbrechen.Press(); });
  s.Analyse();
  ASSERT_EQ(s.doc->ListViewResult(1).RowCount(), 0);
  EXPECT_TRUE(s.doc->References().empty());

  const TempProject big = project(20000);
  Session failing(big.Load());
  failing.doc->RecordReferences(true);
  failing.Analyse();
  ASSERT_TRUE(failing.doc->LastFailure().has_value());
  EXPECT_TRUE(failing.doc->References().empty());
}

}  // namespace
}  // namespace qorvex::testing
