// The fingerprint findings are recognised by across runs: SHA-256 as its
// published test vectors give it, and a key that holds what names the
// finding and nothing that moves with the code.
#include "report/gating/finding_fingerprint.h"

#include <gtest/gtest.h>

#include "report/text/sha256.h"

namespace qorvex::cli {
namespace {

TEST(FindingFingerprintTest, Sha256MatchesTheStandardVectors) {
  // Empty, one block, and 56 bytes, whose padding takes a second block.
  EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  EXPECT_EQ(Sha256Hex(std::string(1000, 'a')),
            "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3");
}

Finding Sample() {
  Finding f;
  f.rule = "McCabe";
  f.project = u"Haushaltsbuch";
  f.module = u"modFormat";
  f.procedure = u"Wert(Get)";
  f.value = 14;
  f.limit = 10;
  f.file = "modFormat.bas";
  f.line = 51;
  return f;
}

TEST(FindingFingerprintTest, KeptWhereTheCodeMovesChangedWhereTheKeyDoes) {
  const std::string base = FindingFingerprint(Sample());
  EXPECT_EQ(base.size(), 64u);

  // What moves or changes with an edit: line, value, limit, file, mark.
  Finding moved = Sample();
  moved.line = 56;
  moved.value = 15;
  moved.limit = 12;
  moved.file = "../src/modFormat.bas";
  moved.suppressed = true;
  moved.mark = BaselineMark::kWorse;
  EXPECT_EQ(FindingFingerprint(moved), base);
  // Names compare without regard to case, as the baseline's.
  Finding upper = Sample();
  upper.module = u"MODFORMAT";
  upper.procedure = u"WERT(Get)";
  EXPECT_EQ(FindingFingerprint(upper), base);

  // Each part of the key on its own.
  const struct {
    const char* what;
    void (*change)(Finding&);
  } kChanges[] = {
      {"project", [](Finding& f) { f.project = u"Other"; }},
      {"module", [](Finding& f) { f.module = u"modDatei"; }},
      {"procedure", [](Finding& f) { f.procedure = u"Wert2(Get)"; }},
      {"kind", [](Finding& f) { f.procedure = u"Wert(Let)"; }},
      {"module's finding", [](Finding& f) { f.procedure = u""; }},
      {"occurrence", [](Finding& f) { f.occurrence = 2; }},
      {"rule", [](Finding& f) { f.rule = "LOC"; }},
      // No field may run into the next: "ab" + "c" is not "a" + "bc".
      {"boundary", [](Finding& f) {
         f.module = u"modFormatWert";
         f.procedure = u"(Get)";
       }},
  };
  for (const auto& c : kChanges) {
    Finding changed = Sample();
    c.change(changed);
    EXPECT_NE(FindingFingerprint(changed), base) << c.what;
  }
}

}  // namespace
}  // namespace qorvex::cli
