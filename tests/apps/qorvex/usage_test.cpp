// The command line as a shell user meets it: each command's help, the GNU
// conventions for options, and what a wrong command line says.
#include <gtest/gtest.h>

#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/support/test_files.h"
#include "tests/support/vb_project.h"

namespace qorvex::testing {
namespace {

// Runs qorvex with right and wrong command lines and checks the exit status and both output
// streams. Help and version go to standard output with status 0; wrong usage goes to standard
// error with status 2 and leaves standard output empty. Most tests walk a table of cases, and
// where several spellings mean the same, one run in the plain form serves as the reference for the
// others. The module made here fills the temporary project of the tests that need one to load; the
// wrong command lines name files that need not exist, as they are refused for their form.
std::vector<VbModule> OneModule() {
  return {{"Module", "A", "Public gA As Long\nPublic Sub PA()\n    gA = 1\nEnd Sub\n"}};
}

TEST(UsageTest, EveryCommandHasItsHelpOnStandardOutput) {
  struct Case {
    std::vector<std::string> args;
    std::string begins;
  } const cases[] = {
      {{"analyse", "--help"}, "usage: qorvex analyse [options] PATH...\n"},
      {{"inspect", "--help"}, "usage: qorvex inspect [options] PATH...\n"},
      {{"--help"}, "usage: qorvex analyse [options] PATH...   measure"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args.back());
    const ProcessRun run = RunQorvexProcess(c.args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // rfind with position 0 looks at the start of the text alone, so this asks whether the output
    // begins with the expected line.
    EXPECT_EQ(run.out.rfind(c.begins, 0), 0u) << run.out;
    // Options with their defaults, and the exit statuses.
    EXPECT_NE(run.out.find("(default: WINDOWS-1252)"), std::string::npos);
    // The newline in front ties the match to the start of a line, and the "0" shows that a list of
    // statuses follows the heading.
    EXPECT_NE(run.out.find("\nexit status:\n  0 "), std::string::npos);
    EXPECT_NE(run.out.find("\n  130    cancelled by Ctrl-C\n"), std::string::npos);
  }
  // The other spellings print the same text, whole.
  struct Same {
    // `as` is the command line whose whole output `args` has to repeat.
    std::vector<std::string> args, as;
  } const spellings[] = {
      {{"analyse", "-h"}, {"analyse", "--help"}},
      {{"analyse", "project.vbp", "--format", "tsv", "-h"}, {"analyse", "--help"}},
      {{"inspect", "-h"}, {"inspect", "--help"}},
      {{"--help", "inspect"}, {"inspect", "--help"}},
      {{"-h"}, {"--help"}},
  };
  // Help wins over what stands beside it: with "project.vbp --format tsv -h" the help is printed
  // and nothing is said of the project.
  for (const Same& c : spellings) {
    SCOPED_TRACE(c.args[0] + " " + c.args.back());
    const ProcessRun run = RunQorvexProcess(c.args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Compared with a second run and not with a fixed text, so the wording of the help can change
    // without a change here.
    EXPECT_EQ(run.out, RunQorvexProcess(c.as).out);
  }
}

// The messages name the option in its full form even when it was cut short: "--fo" is reported as
// --format. In a bundle just the bad letter is named, so "-qx" complains of -x. Two outputs count
// as one file also when spelled differently, as x.tsv and ./x.tsv, and the message shows the
// second spelling.
TEST(UsageTest, WrongCommandLinesPointToTheHelp) {
  struct Case {
    std::vector<std::string> args;
    // Without the line pointing to the help, which the comparison below adds to every case.
    std::string message;
  } const cases[] = {
      {{"analyse", "--bogus", "p.vbp"}, "qorvex: unknown option '--bogus'\n"},
      {{"analyse", "-qx", "p.vbp"}, "qorvex: unknown option '-x'\n"},
      {{"analyse", "p.vbp", "--format"}, "qorvex: option --format needs a value\n"},
      {{"inspect", "p.vbp", "-o"}, "qorvex: option -o needs a value\n"},
      {{"analyse", "--quiet=yes", "p.vbp"}, "qorvex: option --quiet takes no value\n"},
      {{"analyse", "-q"},
       "qorvex: analyse needs at least one PATH (a .vbp, a .vbg or a directory)\n"},
      {{"--version", "p.vbp"}, "qorvex: --version takes no operands\n"},
      {{"--bogus"}, "qorvex: unknown option '--bogus'\n"},
      {{"measure"}, "qorvex: unknown command 'measure'\n"},
      {{"analyse", "--jobs", "0", "p.vbp"},
       "qorvex: --jobs takes a number of threads from 1 to 1024, not '0'\n"},
      {{"inspect", "-j", "two", "p.vbp"},
       "qorvex: --jobs takes a number of threads from 1 to 1024, not 'two'\n"},
      {{"analyse", "--jobs=1025", "p.vbp"},
       "qorvex: --jobs takes a number of threads from 1 to 1024, not '1025'\n"},
      // A beginning several options share; an exact name wins over longer ones.
      {{"analyse", "--no", "p.vbp"},
       "qorvex: option '--no' is ambiguous; possibilities: '--no-limits' '--no-timing'\n"},
      {{"analyse", "--coupling-", "p.vbp"},
       "qorvex: option '--coupling-' is ambiguous; possibilities: '--coupling-matrix' "
       "'--coupling-graph'\n"},
      {{"analyse", "--limit"}, "qorvex: option --limit needs a value\n"},
      {{"--ver", "p.vbp"}, "qorvex: --version takes no operands\n"},
      {{"analyse", "--fo"}, "qorvex: option --format needs a value\n"},
      {{"analyse", "--qui=yes", "p.vbp"}, "qorvex: option --quiet takes no value\n"},
      // An empty file name would be standard output, or no file at all.
      {{"analyse", "-o", "", "p.vbp"}, "qorvex: option -o needs a file name, not an empty one\n"},
      {{"analyse", "--output=", "p.vbp"},
       "qorvex: option --output needs a file name, not an empty one\n"},
      {{"analyse", "--save-baseline", "", "p.vbp"},
       "qorvex: option --save-baseline needs a file name, not an empty one\n"},
      {{"diff", "-o", "", "a", "b"}, "qorvex: option -o needs a file name, not an empty one\n"},
      // Two outputs into one file would keep only the one written last.
      {{"analyse", "-o", "x.tsv", "--save-baseline", "./x.tsv", "p.vbp"},
       "qorvex: -o and --save-baseline name one file, ./x.tsv: each output needs a file of its "
       "own\n"},
      {{"analyse", "--save-baseline", "g.dot", "--coupling-graph", "g.dot", "p.vbp"},
       "qorvex: --save-baseline and --coupling-graph name one file, g.dot: each output needs a "
       "file of its own\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const ProcessRun run = RunQorvexProcess(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // The whole of standard error is compared, so a second message or a warning about the file
    // would fail the case too.
    EXPECT_EQ(run.err, c.message + "Try 'qorvex --help'.\n");
  }
}

// --name=VALUE, bundled short options and the value glued to its letter all
// read as the spelled-out forms; -- makes what follows a path.
TEST(UsageTest, GnuSpellingsOfOptionsMeanTheSame) {
  // The project has to be one that loads, since this test compares real tables and not messages.
  TempProject project(OneModule());
  ScratchDir dir;
  const std::string vbp = project.Vbp().string();
  const std::string file = dir.path() + "/out.tsv";
  // The reference: long options with separate values, printed to standard output. The other
  // spellings write the same table to a file.
  const ProcessRun spelled =
      RunQorvexProcess({"analyse", "--quiet", "--format", "tsv", "--table", "modules", vbp});
  ASSERT_EQ(spelled.status, 0) << spelled.err;
  // Makes sure that the reference is a real table; otherwise the comparisons below could pass on
  // two empty texts.
  ASSERT_EQ(spelled.out.rfind("Modul\tLOC\t", 0), 0u) << spelled.out;
  // In "-qo" the q takes no value, so the o after it is read as an option of its own. Its value is
  // the next argument or, in "-qo" + file, the rest of the same one. The second list also puts the
  // path before the options.
  const std::vector<std::vector<std::string>> writing_the_file = {
      {"analyse", "--format=tsv", "--table=modules", "-qo", file, vbp},
      {"analyse", vbp, "--format=tsv", "-qo" + file, "--table", "modules"},
      {"analyse", "--format=tsv", "--table=modules", "--output=" + file, "-q", "--", vbp},
      // Long names cut to a beginning no other option has.
      {"analyse", "--form=tsv", "--tab", "modules", "--qu", "--out=" + file, vbp},
  };
  for (const std::vector<std::string>& args : writing_the_file) {
    // The fifth argument differs in every list, which is enough to tell the failing one.
    SCOPED_TRACE(args[4]);
    // All the lists write to the same file. One left by the case before would hold the right text
    // and hide a run that wrote nothing. Removing a file that is not there is no error, so the
    // first round passes as well.
    std::filesystem::remove(file);
    const ProcessRun run = RunQorvexProcess(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(file), spelled.out);
  }
  // After "--" the word --format is a path like any other. It does not exist and is reported, but
  // the status stays 0, as the project beside it loads and --strict is not given.
  const ProcessRun after_the_end = RunQorvexProcess({"analyse", "-q", "--", "--format", vbp});
  EXPECT_EQ(after_the_end.status, 0);
  EXPECT_EQ(after_the_end.err, "qorvex: error: --format: no such file or directory\n");
}

// An encoding iconv does not know, or one that does not read the ASCII of
// Visual Basic's syntax as ASCII, is wrong usage naming the value.
TEST(UsageTest, EncodingsThatCannotReadVisualBasicFiles) {
  TempProject project(OneModule());
  const std::string vbp = project.Vbp().string();
  const std::string list = " (iconv -l lists the valid names)\n";
  // Also used for the empty name, which is reported as '' and not taken as a wish for the default.
  const auto unknown = [&list](const std::string& name) { return "qorvex: unknown encoding '" + name + "'" + list; };
  // Windows has no code page of these at all: there they are unknown.
  const auto not_ascii = [&](const std::string& name) {
#ifdef _WIN32
    return unknown(name);
#else
    return "qorvex: encoding '" + name + "' does not read ASCII text as ASCII, as Visual Basic files need" + list;
#endif
  };
  // Why these do not read ASCII as ASCII: UTF-16 and UTF-32 take two and four bytes for a letter,
  // IBM037 is an EBCDIC code page with its letters at other byte values, and UTF-7 gives "+" a
  // meaning of its own. The lower-case name shows that the message repeats the value as it was
  // typed.
  struct Case {
    std::string encoding, message;
  } const cases[] = {
      {"", unknown("")},
      {"NO-SUCH-CODE-PAGE", unknown("NO-SUCH-CODE-PAGE")},
      {"UTF-16", not_ascii("UTF-16")},
      {"utf-16le", not_ascii("utf-16le")},
      {"UTF-32", not_ascii("UTF-32")},
      {"IBM037", not_ascii("IBM037")},
      {"UTF-7", not_ascii("UTF-7")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.encoding);
    const ProcessRun run = RunQorvexProcess({"analyse", "-q", "--encoding", c.encoding, vbp});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Compared whole: these messages end with the hint to iconv -l and not with the line pointing
    // to --help.
    EXPECT_EQ(run.err, c.message);
    // The same value through the other command and in the --name=VALUE form, so that the empty
    // name is also tried as "--encoding=".
    const ProcessRun inspect = RunQorvexProcess({"inspect", "--encoding=" + c.encoding, vbp});
    EXPECT_EQ(inspect.status, 2);
    EXPECT_EQ(inspect.err, c.message);
  }
  // Encodings with characters of several bytes are accepted too, such as SHIFT_JIS and UTF-8: what
  // counts is that ASCII text reads as ASCII.
  for (const std::string encoding : {"WINDOWS-1252", "cp1251", "SHIFT_JIS", "CP932", "UTF-8"}) {
    SCOPED_TRACE(encoding);
    EXPECT_EQ(RunQorvexProcess({"analyse", "-q", "--encoding", encoding, vbp}).status, 0);
  }
}

TEST(UsageTest, VersionTakesNoOperandsButHelpBesideItIsGiven) {
  const ProcessRun run = RunQorvexProcess({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("qorvex ", 0), 0u);
  // The first newline is also the last character, so there is one line and it is ended. An empty
  // output would pass this check, but not the one before it.
  EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "one line";
  EXPECT_EQ(run.err, "");
  const ProcessRun help = RunQorvexProcess({"--help"});
  // Help wins in either order, and the version is not printed as well: the output has to equal
  // that of --help alone.
  for (const std::vector<std::string>& both : {std::vector<std::string>{"--version", "--help"},
                                              std::vector<std::string>{"--version", "-h"},
                                              std::vector<std::string>{"--help", "--version"}}) {
    const ProcessRun run_both = RunQorvexProcess(both);
    EXPECT_EQ(run_both.status, 0);
    EXPECT_EQ(run_both.out, help.out);
    EXPECT_EQ(run_both.err, "");
  }
  const ProcessRun operand = RunQorvexProcess({"--version", "x.vbp"});
  EXPECT_EQ(operand.status, 2);
  EXPECT_EQ(operand.err, "qorvex: --version takes no operands\nTry 'qorvex --help'.\n");
}

}  // namespace
}  // namespace qorvex::testing
