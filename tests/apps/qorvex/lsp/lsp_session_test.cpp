// `qorvex lsp` driven by a scripted client over its pipes: the protocol's
// edges (frames split and joined, bad frames and json, unknown methods,
// cancellation, shutdown and exit) and the positions of a module whose
// names hold characters outside ASCII. Whole message bodies are compared.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/project_generator.h"
#include "tests/apps/qorvex/lsp/lsp_client.h"
#include "tests/apps/qorvex/qorvex_process.h"
#include "tests/support/test_files.h"

namespace qorvex::testing {
namespace {

// Names no folder, so a server started with it has nothing to measure and sends no diagnostics
// between its answers.
const std::string kInitializeAlone =
    R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{}}})";
// Has no id, being a notification, and so gets no answer.
const std::string kInitialized = R"({"jsonrpc":"2.0","method":"initialized","params":{}})";
// The id 90 is used by no other request in these tests, so its answer cannot be mistaken for
// another one.
const std::string kShutdown = R"({"jsonrpc":"2.0","id":90,"method":"shutdown"})";
const std::string kExit = R"({"jsonrpc":"2.0","method":"exit"})";
// Compared as text, so the order of the members counts as well as their values. A change to what
// the server offers has to be repeated here. The value 2 for "change" means that edits come as
// ranges, which the edit test below relies on.
const std::string kInitializeResult =
    R"({"jsonrpc":"2.0","id":1,"result":{"capabilities":{"textDocumentSync":{"openClose":true,)"
    R"("change":2,"save":{"includeText":false}},"hoverProvider":true,"codeLensProvider":)"
    R"({"resolveProvider":false},"documentSymbolProvider":true,"callHierarchyProvider":true,)"
    R"("executeCommandProvider":{"commands":["qorvex.analyse"]}},)"
    R"("serverInfo":{"name":"qorvex","version":")" QORVEX_VERSION R"("}}})";
// What a server without a workspace folder says on standard error.
const std::string kNoFolder = "qorvex lsp: no workspace folder: nothing to measure\n";

// The search goes on behind the inserted text, so a `by` that contains `what` is not replaced
// again. `what` must not be empty, or the loop would not end.
std::string Replaced(std::string text, const std::string& what, const std::string& by) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size())) {
    text.replace(at, what.size(), by);
  }
  return text;
}

TEST(LspSessionTest, FramesSplitAcrossReadsAndJoinedInOne) {
  LspClient client(QORVEX_EXECUTABLE);
  const std::string initialize = Framed(kInitializeAlone);
  // The frame is a header of 22 bytes and a body of 75. The first piece ends within the header's
  // name, the second takes bytes 9 to 38 and so the rest of the header and 17 bytes of the body,
  // and the third brings the other 58.
  client.Write(initialize.substr(0, 9));  // inside "Content-Length"
  // The pause gives the server time to read the piece by itself; without it the pieces could be
  // joined in the pipe.
  usleep(100000);
  client.Write(initialize.substr(9, 30));  // into the body
  usleep(100000);
  client.Write(initialize.substr(39));
  EXPECT_EQ(client.Next(), kInitializeResult);
  // Three messages in one write: the server has to keep what lies behind the first frame and work
  // through it without waiting for more input.
  client.Write(Framed(kInitialized) + Framed(kShutdown) + Framed(kExit));
  EXPECT_EQ(client.Next(), R"({"jsonrpc":"2.0","id":90,"result":null})");
  EXPECT_EQ(client.Wait(), 0);
  EXPECT_EQ(client.Errors(), kNoFolder);
}

TEST(LspSessionTest, BadInputIsAnsweredAndTheServerGoesOn) {
  LspClient client(QORVEX_EXECUTABLE);
  // Sent before initialize on purpose. The refusal must leave the server able to accept the real
  // initialize that follows.
  client.Send(R"({"jsonrpc":"2.0","id":5,"method":"textDocument/hover","params":{}})");
  EXPECT_EQ(client.Next(),
            R"({"jsonrpc":"2.0","id":5,"error":{"code":-32002,"message":"initialize comes first"}})");
  client.Send(kInitializeAlone);
  EXPECT_EQ(client.Next(), kInitializeResult);
  // Raw bytes rather than bodies, so that a case can also break the frame. An answer carries a
  // null id where the request's own could not be read or is not allowed, and repeats it otherwise,
  // also when it is a string.
  struct Case {
    std::string bytes;
    std::string answer;
  } cases[] = {
      {Framed(R"({"jsonrpc":"2.0","id":2,"method":)"),
       R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"no json: )"
       R"(the document ends where a value should be"}})"},
      {"Content-Length: zwei\r\n\r\n",
       R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"Content-Length is not a number"}})"},
      {Framed(R"({"jsonrpc":"2.0","id":3,"method":"textDocument/definition","params":{}})"),
       R"({"jsonrpc":"2.0","id":3,"error":{"code":-32601,"message":"no method textDocument/definition"}})"},
      {Framed(R"({"jsonrpc":"2.0","id":[4],"method":"shutdown"})"),
       R"({"jsonrpc":"2.0","id":null,"error":{"code":-32600,"message":"an id is a whole number or a string"}})"},
      {Framed(R"({"jsonrpc":"2.0","id":"x","method":"initialize","params":{}})"),
       R"({"jsonrpc":"2.0","id":"x","error":{"code":-32600,"message":"initialize was sent twice"}})"},
      // A file outside every project: empty answers.
      {Framed(R"({"jsonrpc":"2.0","id":6,"method":"textDocument/hover","params":)"
              R"({"textDocument":{"uri":"file:///nowhere/a.bas"},"position":{"line":0,"character":0}}})"),
       R"({"jsonrpc":"2.0","id":6,"result":null})"},
      {Framed(R"({"jsonrpc":"2.0","id":7,"method":"textDocument/codeLens","params":)"
              R"({"textDocument":{"uri":"untitled:1"}}})"),
       R"({"jsonrpc":"2.0","id":7,"result":[]})"},
  };
  // Each answer is taken before the next case is sent, so a bad frame that upset the reading of
  // the following one would show there.
  for (const Case& c : cases) {
    client.Write(c.bytes);
    EXPECT_EQ(client.Next(), c.answer) << c.bytes;
  }
  // Unknown notifications and a response to nothing are no business of ours.
  client.Send(R"({"jsonrpc":"2.0","method":"$/setTrace","params":{"value":"off"}})");
  // Neither of these two may be answered: the next message read has to be the one for the
  // shutdown.
  client.Send(R"({"jsonrpc":"2.0","id":77,"result":{}})");
  client.Send(kShutdown);
  EXPECT_EQ(client.Next(), R"({"jsonrpc":"2.0","id":90,"result":null})");
  // After shutdown even a request is refused, while exit is still obeyed and ends with status 0.
  client.Send(R"({"jsonrpc":"2.0","id":8,"method":"textDocument/hover","params":{}})");
  EXPECT_EQ(client.Next(),
            R"({"jsonrpc":"2.0","id":8,"error":{"code":-32600,"message":"the server is shut down"}})");
  client.Send(kExit);
  EXPECT_EQ(client.Wait(), 0);
  // The process has ended, so this returns what is left in the pipe or, at its end, an empty text
  // without waiting the whole second.
  EXPECT_EQ(client.Next(1), "");  // nothing after the last answer
  EXPECT_EQ(client.Errors(), kNoFolder);
}

TEST(LspSessionTest, ExitWithoutShutdownOrTheInputEndingIsStatusOne) {
  {
    LspClient client(QORVEX_EXECUTABLE);
    client.Send(kInitializeAlone);
    EXPECT_EQ(client.Next(), kInitializeResult);
    // The same message gives status 0 after a shutdown, as the tests above show; here none was
    // sent.
    client.Send(kExit);
    EXPECT_EQ(client.Wait(), 1);
    EXPECT_EQ(client.Errors(), kNoFolder);
  }
  {
    LspClient client(QORVEX_EXECUTABLE);
    // The server sees its input end before any message. It never gets to initialize, so the line
    // about the missing folder is not expected on standard error.
    client.CloseInput();
    EXPECT_EQ(client.Wait(), 1);
    EXPECT_EQ(client.Errors(), "");
  }
}

// A module whose procedure's name is "Ü数𝔸Wert": one, one and two UTF-16
// code units before "Wert", so that a count in bytes (13) or in code points
// (7) would differ from the protocol's (8).
class LspWorkspaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_.Write("P.vbp", "Type=Exe\r\nModule=Mod1; Mod1.bas\r\nName=\"P\"\r\n");
    // A limit of 1 makes a single decision a finding: a procedure with one If has McCabe 2.
    scratch_.Write(".qorvex-limits", "McCabe = 1\n");
    scratch_.Write("Mod1.bas",
                   "Attribute VB_Name = \"Mod1\"\n"
                   "Option Explicit\n"
                   "\n"
                   "Public Function Ü数𝔸Wert(ByVal n As Long) As Long\n"
                   "    If n > 0 Then Ü数𝔸Wert = n\n"
                   "End Function\n"
                   "\n"
                   "Public Sub Rufer()\n"
                   "    Dim s As String\n"
                   "    s = \"Ü数\": s = s & Ü数𝔸Wert(1)\n"
                   "End Sub\n");
    root_ = scratch_.path();
    uri_ = "file://" + root_ + "/Mod1.bas";
    // The files must be written before this is sent, since it is what tells the server where to
    // look. The first diagnostics follow the answer, and each test has to take them itself.
    client_.Send(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"rootUri":"file://)" +
                 root_ + R"(","capabilities":{}}})");
    EXPECT_EQ(client_.Next(), kInitializeResult);
  }

  // `body` with the scratch folder's path written ROOT.
  std::string Rooted(const std::string& body) const { return Replaced(body, root_, "ROOT"); }

  // To be called last by each test. It skips diagnostics that are still under way, then checks an
  // orderly end and that nothing was written to standard error.
  void End() {
    client_.Send(kShutdown);
    EXPECT_EQ(client_.NextStartingWith(R"({"jsonrpc":"2.0","id":90)"),
              R"({"jsonrpc":"2.0","id":90,"result":null})");
    client_.Send(kExit);
    EXPECT_EQ(client_.Wait(), 0);
    EXPECT_EQ(client_.Errors(), "");
  }

  // Declared before the client, so the client is destroyed first and its server is gone before the
  // folder object goes.
  ScratchDir scratch_;
  std::string root_, uri_;
  // The process starts with the fixture, before SetUp writes the files; it is given the folder
  // only later, with initialize.
  LspClient client_{QORVEX_EXECUTABLE};
};

// The end is exclusive: 16 plus the name's 8 code units gives 24. Used by the constants below and
// therefore defined before them.
const std::string kNameRange =
    R"({"start":{"line":3,"character":16},"end":{"line":3,"character":24}})";
// The one finding of the files as SetUp writes them: the function has one If and so McCabe 2,
// while Rufer has no decision. The last piece needs the delimiter j because its text contains a
// closing bracket followed by a quote, which would end a plain raw string.
const std::string kDiagnostics =
    R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics","params":{"uri":)"
    R"("file://ROOT/Mod1.bas","diagnostics":[{"range":)" + kNameRange +
    R"(,"severity":2,"code":"McCabe","source":"qorvex","message":"McCabe 2 exceeds 1 [McCabe] )"
    R"j((Ü数𝔸Wert)"}]}})j";

TEST_F(LspWorkspaceTest, PositionsCountUtf16CodeUnits) {
  // Has to be taken first, or it would be read as the answer to the first request.
  EXPECT_EQ(Rooted(client_.Next()), kDiagnostics);
  // Anywhere in the name, its end included, finds the procedure.
  for (const int character : {16, 19, 24}) {
    client_.Send(R"({"jsonrpc":"2.0","id":2,"method":"textDocument/prepareCallHierarchy",)"
                 R"("params":{"textDocument":{"uri":")" + uri_ +
                 R"("},"position":{"line":3,"character":)" + std::to_string(character) + "}}}");
    EXPECT_EQ(Rooted(client_.Next()),
              R"({"jsonrpc":"2.0","id":2,"result":[{"name":"Ü数𝔸Wert","kind":12,"detail":"Mod1",)"
              R"("uri":"file://ROOT/Mod1.bas","range":)" + kNameRange + R"(,"selectionRange":)" +
                  kNameRange + R"(,"data":{"file":"ROOT/Mod1.bas","index":0}}]})")
        << character;
  }
  // The name ends at 24, where the bracket stands; 25 is behind that and belongs to no procedure's
  // name.
  client_.Send(R"({"jsonrpc":"2.0","id":3,"method":"textDocument/prepareCallHierarchy",)"
               R"("params":{"textDocument":{"uri":")" + uri_ +
               R"("},"position":{"line":3,"character":25}}})");
  // An empty result is null here, not an empty list.
  EXPECT_EQ(client_.Next(), R"({"jsonrpc":"2.0","id":3,"result":null})");
  // The call site stands behind "Ü数" in a string: 22 to 30.
  client_.Send(R"({"jsonrpc":"2.0","id":4,"method":"callHierarchy/incomingCalls","params":)"
               R"({"item":{"data":{"file":")" + root_ + R"(/Mod1.bas","index":0}}}})");
  // "Public Sub " is 11 characters long and "Rufer" 5, hence 11 to 16.
  const std::string rufer_range =
      R"({"start":{"line":7,"character":11},"end":{"line":7,"character":16}})";
  // The range under "from" is the caller's name, and "fromRanges" holds the places in the caller
  // where the call stands. The index follows the order in the file: the function is 0, Rufer is 1.
  EXPECT_EQ(Rooted(client_.Next()),
            R"({"jsonrpc":"2.0","id":4,"result":[{"from":{"name":"Rufer","kind":12,"detail":"Mod1",)"
            R"("uri":"file://ROOT/Mod1.bas","range":)" + rufer_range + R"(,"selectionRange":)" +
                rufer_range + R"(,"data":{"file":"ROOT/Mod1.bas","index":1}},"fromRanges":)"
                R"([{"start":{"line":9,"character":22},"end":{"line":9,"character":30}}]}]})");
  // Also shows that the null answer and the others left nothing on standard error.
  End();
}

TEST_F(LspWorkspaceTest, AnEditCancelsAWaitingRequestAndIsMeasuredWithoutSaving) {
  EXPECT_EQ(Rooted(client_.Next()), kDiagnostics);
  // The text is the file's own, written with JSON escapes: a doubled backslash here reaches the
  // server as one.
  client_.Send(R"({"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":)"
               R"({"uri":")" + uri_ + R"(","languageId":"vb","version":1,"text":")" +
               "Attribute VB_Name = \\\"Mod1\\\"\\nOption Explicit\\n\\n"
               "Public Function Ü数𝔸Wert(ByVal n As Long) As Long\\n"
               "    If n > 0 Then Ü数𝔸Wert = n\\nEnd Function\\n\\n"
               "Public Sub Rufer()\\n    Dim s As String\\n"
               "    s = \\\"Ü数\\\": s = s & Ü数𝔸Wert(1)\\nEnd Sub\\n\"}}}");
  // The same text measures the same: nothing new to publish. The change puts
  // a decision into Rufer (after "Ü数" on its line, by UTF-16 positions); the
  // request behind it waits for its measurement and is cancelled there.
  const std::string change =
      R"({"jsonrpc":"2.0","method":"textDocument/didChange","params":{"textDocument":{"uri":")" +
      uri_ +
      R"(","version":2},"contentChanges":[{"range":{"start":{"line":9,"character":14},)"
      R"("end":{"line":9,"character":14}},"text":"If s = \"\" Then "}]}})";
  const std::string lenses = R"({"jsonrpc":"2.0","id":5,"method":"textDocument/codeLens",)"
                             R"("params":{"textDocument":{"uri":")" +
                             uri_ + R"("}}})";
  // All three go in one write, so the cancellation is already at hand when the server comes to the
  // request. Sent one by one, the request might be answered before it could be cancelled.
  client_.Write(Framed(change) + Framed(lenses) +
                Framed(R"({"jsonrpc":"2.0","method":"$/cancelRequest","params":{"id":5}})"));
  // The cancelled request still gets an answer, and it comes before the diagnostics of the edited
  // text.
  EXPECT_EQ(client_.Next(),
            R"({"jsonrpc":"2.0","id":5,"error":{"code":-32800,"message":"cancelled"}})");
  const std::string rufer_range =
      R"({"start":{"line":7,"character":11},"end":{"line":7,"character":16}})";
  // Both findings come in one message, the unchanged one included, because a published list
  // replaces the one before it for that file. The file on disk was not touched, so the second
  // finding can come only from the edit.
  EXPECT_EQ(Rooted(client_.Next()),
            R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics","params":{"uri":)"
            R"("file://ROOT/Mod1.bas","diagnostics":[{"range":)" + kNameRange +
                R"(,"severity":2,"code":"McCabe","source":"qorvex","message":"McCabe 2 exceeds 1 )"
                R"j([McCabe] (Ü数𝔸Wert)"},{"range":)j" + rufer_range +
                R"(,"severity":2,"code":"McCabe","source":"qorvex","message":"McCabe 2 exceeds 1 )"
                R"j([McCabe] (Rufer)"}]}})j");
  // The same request as the cancelled one, under a new id: cancelling it must not spoil later
  // ones. The title marks a value over its limit with "(> 1)", and both procedures now have one.
  client_.Send(R"({"jsonrpc":"2.0","id":6,"method":"textDocument/codeLens",)"
               R"("params":{"textDocument":{"uri":")" + uri_ + R"("}}})");
  EXPECT_EQ(Rooted(client_.Next()),
            R"({"jsonrpc":"2.0","id":6,"result":[{"range":)" + kNameRange +
                R"(,"command":{"title":"McCabe 2 (> 1) · LOC 3 · FanIn 1 · FanOut 0 · InfoFlow 1",)"
                R"("command":"qorvex.explain","arguments":["file://ROOT/Mod1.bas",)"
                R"({"line":3,"character":16}]}},{"range":)" + rufer_range +
                R"(,"command":{"title":"McCabe 2 (> 1) · LOC 4 · FanIn 0 · FanOut 1 · InfoFlow 0",)"
                R"("command":"qorvex.explain","arguments":["file://ROOT/Mod1.bas",)"
                R"({"line":7,"character":11}]}}]})");
  End();
}

// A project file that is none is shown with the loader's message, once; the
// other project is measured all the same, also again on "Qorvex: Analyse".
TEST_F(LspWorkspaceTest, AProjectThatCannotBeLoadedIsShown) {
  EXPECT_EQ(Rooted(client_.Next()), kDiagnostics);
  // Written after the first measurement, so the server learns of it only with the command that
  // follows.
  scratch_.Write("Bad.vbp", "garbage\n");
  client_.Send(R"({"jsonrpc":"2.0","id":2,"method":"workspace/executeCommand",)"
               R"("params":{"command":"qorvex.analyse","arguments":[]}})");
  // The command is answered first; the message about the project comes after it.
  EXPECT_EQ(client_.Next(), R"({"jsonrpc":"2.0","id":2,"result":null})");
  EXPECT_EQ(Rooted(client_.Next()),
            R"({"jsonrpc":"2.0","method":"window/showMessage","params":{"type":1,"message":)"
            R"j("ROOT/Bad.vbp: not a Visual Basic project (no component line and no Type= line)"}})j");
  // Reports the broken project as changed once more. Its message must not be repeated, which shows
  // in the next answer read being the one with id 3.
  client_.Send(R"({"jsonrpc":"2.0","method":"workspace/didChangeWatchedFiles","params":)"
               R"({"changes":[{"uri":"file://)" + root_ + R"(/Bad.vbp","type":2}]}})");
  client_.Send(R"({"jsonrpc":"2.0","id":3,"method":"workspace/executeCommand",)"
               R"("params":{"command":"qorvex.other"}})");
  EXPECT_EQ(client_.Next(), R"({"jsonrpc":"2.0","id":3,"error":{"code":-32602,"message":"no command qorvex.other"}})");
  client_.Send(R"({"jsonrpc":"2.0","id":4,"method":"textDocument/documentSymbol",)"
               R"("params":{"textDocument":{"uri":")" + uri_ + R"("}}})");
  // Rufer has McCabe 1 and carries no mark, since a value equal to the limit does not exceed it.
  // That both procedures are listed shows that the broken project did not stop the other one from
  // being measured.
  EXPECT_EQ(Rooted(client_.Next()),
            R"({"jsonrpc":"2.0","id":4,"result":[{"name":"Ü数𝔸Wert","detail":"McCabe 2 (> 1) · )"
            R"(LOC 3 · FanIn 1 · FanOut 0 · InfoFlow 1","kind":12,"range":)" + kNameRange +
                R"(,"selectionRange":)" + kNameRange + R"(},{"name":"Rufer","detail":"McCabe 1 · )"
                R"(LOC 4 · FanIn 0 · FanOut 1 · InfoFlow 0","kind":12,"range":{"start":{"line":7,)"
                R"("character":11},"end":{"line":7,"character":16}},"selectionRange":{"start":)"
                R"({"line":7,"character":11},"end":{"line":7,"character":16}}}]})");
  End();
}

// Two projects hold one module: it is measured in the first in path order,
// or in the one the settings name, and the hover says which. The settings
// also choose the lens's columns and a baseline, whose known findings are
// not shown, as a suppressed one is not.
TEST(LspSettingsTest, ProjectColumnsAndBaselineFollowTheSettings) {
  ScratchDir scratch;
  scratch.Write("A.vbp", "Type=Exe\r\nModule=Shared; Shared.bas\r\nName=\"A\"\r\n");
  scratch.Write("B.vbp", "Type=Exe\r\nModule=Shared; Shared.bas\r\nName=\"B\"\r\n");
  scratch.Write(".qorvex-limits", "McCabe = 1\n");
  // Both functions have one If and so McCabe 2 against a limit of 1. The comment line above Frei
  // suppresses its finding, which leaves the one of Wert to be published.
  scratch.Write("Shared.bas",
                "Attribute VB_Name = \"Shared\"\r\n"
                "Public Function Wert(ByVal n As Long) As Long\r\n"
                "    If n > 0 Then Wert = n\r\n"
                "End Function\r\n"
                "' qorvex: ignore McCabe\r\n"
                "Public Function Frei(ByVal n As Long) As Long\r\n"
                "    If n > 0 Then Frei = n\r\n"
                "End Function\r\n");
  const std::string root = scratch.path();
  const std::string uri = "file://" + root + "/Shared.bas";
  const std::string hover = R"({"jsonrpc":"2.0","id":3,"method":"textDocument/hover","params":)"
                            R"({"textDocument":{"uri":")" + uri +
                            R"("},"position":{"line":1,"character":18}}})";
  // The hover's first line, and the lens.
  auto seen = [&](LspClient& client) {
    client.Send(hover);
    // Looks for the id rather than taking the next message, so diagnostics sent after a change of
    // settings do not get in the way.
    std::string text = client.NextStartingWith(R"({"jsonrpc":"2.0","id":3,)");
    text = text.substr(0, text.find("\\u000a"));
    client.Send(R"({"jsonrpc":"2.0","id":4,"method":"textDocument/codeLens","params":)"
                R"({"textDocument":{"uri":")" + uri + R"("}}})");
    const std::string lens = client.NextStartingWith(R"({"jsonrpc":"2.0","id":4,)");
    // The first title is that of Wert, the first function in the file. The text searched for is 9
    // characters long, so the title starts at title + 9 and ends before the next quote.
    const size_t title = lens.find(R"("title":")");
    return text + " | " + lens.substr(title + 9, lens.find('"', title + 9) - title - 9);
  };
  LspClient client(QORVEX_EXECUTABLE);
  // The columns are asked for in an order of their own, and "Nichts" is no column. The lens is
  // expected to keep the order and leave the unknown name out.
  client.Send(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"rootUri":"file://)" +
              root + R"(","capabilities":{},"initializationOptions":{"qorvex":)"
              R"({"lensColumns":["LOC","McCabe","Nichts"]}}}})");
  EXPECT_EQ(client.Next(), kInitializeResult);
  const std::string diagnostics =
      R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics","params":{"uri":")" + uri +
      R"(","diagnostics":[{"range":{"start":{"line":1,"character":16},"end":{"line":1,)"
      R"("character":20}},"severity":2,"code":"McCabe","source":"qorvex","message":)"
      R"j("McCabe 2 exceeds 1 [McCabe] (Wert)"}]}})j";
  EXPECT_EQ(client.Next(), diagnostics);
  // With no project chosen the module belongs to A, the first by path.
  EXPECT_EQ(seen(client), R"({"jsonrpc":"2.0","id":3,"result":{"contents":{"kind":"markdown",)"
                          R"("value":"**Shared.Wert**, Projekt A (auch in B) | LOC 3 · McCabe 2 (> 1))");
  // The whole hover once: the row under the titles, then what "Warum?" lists.
  client.Send(hover);
  // Compared in full just here. The result of the function counts as written though no parameter
  // is, which makes DataOut 1 and InfoFlow 1 × 1 = 1.
  EXPECT_EQ(client.Next(),
            R"({"jsonrpc":"2.0","id":3,"result":{"contents":{"kind":"markdown","value":)"
            R"j("**Shared.Wert**, Projekt A (auch in B)\u000a\u000a| Modul | Proc | Par | McCabe | )j"
            R"j(Indent | LOC | Stmts | Comment | Empty | LineLen | FanIn | FanOut | InfoFlow |\u000a)j"
            R"j(| --- | --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | )j"
            R"j(---: |\u000a| Shared | Wert | 1 | 2 | 1 | 3 | 2 | 0% | 0% | 45 | 0 | 0 | 1 |)j"
            R"j(\u000a\u000a**Aufrufe: 0 (FanOut)**\u000a\u000a(keine)\u000a\u000a**Gelesen: 1 Namen )j"
            R"j((DataIn)**\u000a\u000a- `n` Zeile 3, liest Parameter\u000a\u000a**Geschrieben: 1 )j"
            R"j(Namen (DataOut; ein geschriebener Parameter ist ByRef)**\u000a\u000a- )j"
            R"j(`(Funktionsergebnis)` Zeile 2, schreibt Parameter, Shared\u000a\u000aFanOut = 0 )j"
            R"j(Aufrufe. InfoFlow = DataIn × DataOut = 1 × 1 = 1."},"range":{"start":{"line":1,)j"
            R"j("character":16},"end":{"line":1,"character":20}}}})j");
  // These settings say nothing of columns, and the lens goes back to its usual ones: new settings
  // replace the old as a whole and are not merged into them.
  client.Send(R"({"jsonrpc":"2.0","method":"workspace/didChangeConfiguration","params":)"
              R"({"settings":{"qorvex":{"project":"B"}}}})");
  EXPECT_EQ(seen(client), R"({"jsonrpc":"2.0","id":3,"result":{"contents":{"kind":"markdown",)"
                          R"("value":"**Shared.Wert**, Projekt B (auch in A) | )"
                          R"(McCabe 2 (> 1) · LOC 3 · FanIn 0 · FanOut 0 · InfoFlow 1)");
  // A baseline of B that has the finding already: it is not shown any more.
  ProcessSetup here;
  // The names base.json and B.vbp are relative, so the command has to run in the scratch folder,
  // where the server looks for the baseline too.
  here.working_folder = root;
  const ProcessRun saved =
      RunQorvexProcess({"analyse", "-q", "--save-baseline", "base.json", "B.vbp"}, here);
  // An ASSERT, because without the saved baseline the steps below would have nothing to show.
  ASSERT_EQ(saved.status, 3) << saved.err;
  // Here the settings come without the "qorvex" member around them; both forms have to be
  // understood. The project is named again, since it would otherwise be lost with the old
  // settings.
  client.Send(R"({"jsonrpc":"2.0","method":"workspace/didChangeConfiguration","params":)"
              R"({"settings":{"project":"B","baseline":"base.json"}}})");
  // An empty list is sent rather than nothing, because the client keeps showing the old finding
  // until the list for that file is replaced.
  EXPECT_EQ(client.Next(), R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics",)"
                           R"("params":{"uri":")" + uri + R"(","diagnostics":[]}})");
  client.Send(kShutdown);
  EXPECT_EQ(client.Next(), R"({"jsonrpc":"2.0","id":90,"result":null})");
  client.Send(kExit);
  EXPECT_EQ(client.Wait(), 0);
  EXPECT_EQ(client.Errors(), "");
}

// An edit that comes while the project is being measured cancels that
// measurement, and what it found is never published: the module on disk has
// a finding, the open document's text has none, and no diagnostics of it
// come before the answer from the edited text.
TEST(LspCancellationTest, ARunningMeasurementIsCancelledByAnEditAndPublishesNothing) {
  ScratchDir scratch;
  const std::string root = scratch.path();
  // Large enough that the edit arrives while it is measured.
  bench::WriteProject({100000, 3, 0}, root);
  std::string project = ReadFile(root + "/Generated.vbp");
  // The line goes in behind the first line of the project file; the 2 steps over the line end that
  // was found.
  project.insert(project.find("\r\n") + 2, "Module=Probe; Probe.bas\r\n");
  std::filesystem::remove(root + "/Generated.vbp");
  scratch.Write("Generated.vbp", project);
  scratch.Write(".qorvex-limits", "McCabe = 1\n");
  // On disk the procedure has an If and so a finding with McCabe 2. If the measurement of this
  // text were published, the test would see it.
  scratch.Write("Probe.bas",
                "Attribute VB_Name = \"Probe\"\r\nPublic Sub Probe(ByVal n As Long)\r\n"
                "    If n > 0 Then n = 0\r\nEnd Sub\r\n");
  const std::string uri = "file://" + root + "/Probe.bas";
  LspClient client(QORVEX_EXECUTABLE);
  client.Send(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"rootUri":"file://)" +
              root + R"(","capabilities":{}}})");
  EXPECT_EQ(client.Next(), kInitializeResult);
  // Sent as soon as initialize is answered and in one write, so that the edit and the request
  // behind it arrive together. The opened text lacks the If and has no finding. Within the raw
  // strings \r\n and \" are JSON escapes, not C++ ones.
  client.Write(
      Framed(R"({"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":)"
             R"({"uri":")" + uri + R"(","languageId":"vb","version":1,"text":)"
             R"("Attribute VB_Name = \"Probe\"\r\nPublic Sub Probe(ByVal n As Long)\r\n)"
             R"(    n = 0\r\nEnd Sub\r\n"}}})") +
      Framed(R"({"jsonrpc":"2.0","id":2,"method":"textDocument/documentSymbol","params":)"
             R"({"textDocument":{"uri":")" + uri + R"("}}})"));
  std::string body;
  std::vector<std::string> probe_diagnostics;
  // Ends with the answer to request 2 or, when no message comes in time, with an empty body, which
  // the last comparison then reports.
  while (!(body = client.Next()).empty() && !body.starts_with(R"({"jsonrpc":"2.0","id":2,)")) {
    // Diagnostics of the generated modules may come and are passed over. The quote behind the path
    // makes sure that the whole uri matches.
    if (body.find(R"("uri":")" + uri + "\"") != std::string::npos) probe_diagnostics.push_back(body);
  }
  EXPECT_EQ(probe_diagnostics, std::vector<std::string>{});
  // McCabe 1 instead of 2 shows that the answer was worked out from the open document and not from
  // the file.
  EXPECT_EQ(body, R"({"jsonrpc":"2.0","id":2,"result":[{"name":"Probe","detail":"McCabe 1 · LOC 3 · )"
                  R"(FanIn 0 · FanOut 0 · InfoFlow 0","kind":12,"range":{"start":{"line":1,)"
                  R"("character":11},"end":{"line":1,"character":16}},"selectionRange":{"start":)"
                  R"({"line":1,"character":11},"end":{"line":1,"character":16}}}]})");
  client.Send(kShutdown);
  // Searches for the id, because messages about other modules may still stand before this answer.
  EXPECT_EQ(client.NextStartingWith(R"({"jsonrpc":"2.0","id":90)"),
            R"({"jsonrpc":"2.0","id":90,"result":null})");
  client.Send(kExit);
  EXPECT_EQ(client.Wait(), 0);
}

}  // namespace
}  // namespace qorvex::testing
