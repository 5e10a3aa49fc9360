// Hover and call hierarchy of every procedure of the example project, held
// to what `qorvex analyse --references` lists for it, which is what
// "Warum?" shows: the calls (FanOut), the names read (DataIn) and written
// (DataOut), each with its line; and to the row's FanOut and InfoFlow.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/apps/qorvex/json_reader.h"
#include "tests/apps/qorvex/lsp/lsp_client.h"
#include "tests/apps/qorvex/qorvex_process.h"

namespace qorvex::testing {
namespace {

const std::string kFolder = QORVEX_SOURCE_DIR "/examples/Haushaltsbuch";

// Empty parts in the middle are kept, so column numbers stay right, but an empty part at the end
// is dropped: "a,,b," gives "a", "" and "b". An empty text gives no parts.
std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, at)) parts.push_back(part);
  return parts;
}

std::string Lower(std::string text) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // the bytes of an umlaut can be.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// "Wert(Get)" -> "wert": the name a call refers to.
std::string CalledName(const std::string& row_name) {
  // Without a bracket find returns npos and the whole name is taken.
  return Lower(row_name.substr(0, row_name.find('(')));
}

// A procedure's lists, each entry "name@line", sorted.
struct Lists {
  // Vectors rather than sets, so a name used twice on one line must also be listed twice on the
  // other side.
  std::vector<std::string> calls, reads, writes;
  bool operator==(const Lists&) const = default;
};

// Both sources are brought into the same order, since the comparison goes entry by entry.
void Sort(Lists& lists) {
  for (auto* list : {&lists.calls, &lists.reads, &lists.writes}) {
    std::sort(list->begin(), list->end());
  }
}

// Lets a failed EXPECT_EQ print both sides in readable form.
std::ostream& operator<<(std::ostream& out, const Lists& lists) {
  for (const auto& [title, list] : {std::pair{"calls", &lists.calls}, std::pair{"reads", &lists.reads},
                                    std::pair{"writes", &lists.writes}}) {
    out << title << ":";
    for (const std::string& entry : *list) out << " " << entry;
    out << "\n";
  }
  return out;
}

// The references that count, by "module.procedure", from the command line.
std::map<std::string, Lists> ReferencedLists() {
  const ProcessRun run = RunQorvexProcess(
      {"analyse", "-q", "--references", "--format", "tsv", kFolder + "/Haushaltsbuch.vbp"});
  EXPECT_EQ(run.status, 0) << run.err;
  std::map<std::string, Lists> lists;
  const std::vector<std::string> lines = Split(run.out, '\n');
  for (size_t k = 1; k < lines.size(); ++k) {
    const std::vector<std::string> f = Split(lines[k], '\t');
    // The highest column read below is f[9], so a shorter line cannot be used.
    if (f.size() < 10) continue;
    Lists& of = lists[f[0] + "." + f[1]];
    // The name is taken as it stands, while the hover's names are put in lower case; the two agree
    // only if this column is in lower case already.
    const std::string entry = f[3] + "@" + f[9];
    // Reads and writes count only with this mark; a call is taken with or without it.
    const bool counts = f[7].find("infoflow") != std::string::npos;
    if (f[4] == "call") of.calls.push_back(entry);
    if (f[4] == "read" && counts) of.reads.push_back(entry);
    if (f[4] == "write" && counts) of.writes.push_back(entry);
  }
  for (auto& [name, of] : lists) Sort(of);
  return lists;
}

// The hover's lists, the function result left out; its summary line in
// `summary`.
Lists HoverLists(const std::string& markdown, std::string& summary) {
  Lists lists;
  // The heading last seen decides which list an entry goes to, and entries before the first
  // heading are passed over.
  std::vector<std::string>* list = nullptr;
  for (const std::string& line : Split(markdown, '\n')) {
    if (line.starts_with("**Aufrufe")) list = &lists.calls;
    if (line.starts_with("**Gelesen")) list = &lists.reads;
    if (line.starts_with("**Geschrieben")) list = &lists.writes;
    if (line.starts_with("FanOut = ")) summary = line;
    if (!line.starts_with("- `") || list == nullptr) continue;
    const size_t end = line.find('`', 3);
    // "- `n` Zeile 3, liest Parameter" has its closing backquote at 4 and " Zeile " at 5, so the
    // name is "n", the number starts at 12 and ends before the comma at 13, and the entry becomes
    // "n@3".
    const std::string name = line.substr(3, end - 3);
    const size_t zeile = line.find(" Zeile ", end);
    const std::string number = line.substr(zeile + 7, line.find(',', zeile) - zeile - 7);
    if (name != "(Funktionsergebnis)") list->push_back(Lower(name) + "@" + number);
  }
  Sort(lists);
  return lists;
}

// `params` is pasted in as it is and has to be valid JSON itself, such as an object or null.
std::string Request(int id, const std::string& method, const std::string& params) {
  return R"({"jsonrpc":"2.0","id":)" + std::to_string(id) + R"(,"method":")" + method +
         R"(","params":)" + params + "}";
}

JsonValue Result(LspClient& client, int id) {
  // The comma after the number ends the id, so a search for 1 does not stop at the answer to 11.
  // Diagnostics and other messages on the way are dropped.
  const std::string body =
      client.NextStartingWith(R"({"jsonrpc":"2.0","id":)" + std::to_string(id) + ",");
  std::string problem;
  const std::optional<JsonValue> answer = ParseJson(body, problem);
  EXPECT_TRUE(answer) << problem << ": " << body;
  // A body that cannot be parsed is recorded as a failure, and the test goes on with an empty
  // value.
  return answer ? (*answer)["result"] : JsonValue{};
}

TEST(LspExplanationsTest, HoverAndCallsAgreeWithTheReferencesOfEveryProcedure) {
  // The rows and their files, from the command line.
  const ProcessRun rows = RunQorvexProcess({"analyse", "-q", "--format", "json", "--table",
                                            "procedures", kFolder + "/Haushaltsbuch.vbp"});
  std::string problem;
  const std::optional<JsonValue> table = ParseJson(rows.out, problem);
  ASSERT_TRUE(table) << problem;
  const JsonValue& procedures = (*table)["tables"].Array()[0];
  std::map<std::string, std::string> module_of_file;
  // Rows and locations run in parallel: entry r of one belongs to entry r of the other. Several
  // rows of one file write the same module name again.
  for (size_t r = 0; r < procedures["rows"].Array().size(); ++r) {
    module_of_file[procedures["locations"].Array()[r]["file"].String()] =
        procedures["rows"].Array()[r].Array()[0].String();
  }
  const std::map<std::string, Lists> referenced = ReferencedLists();

  LspClient client(QORVEX_EXECUTABLE);
  // The answer is not looked at here; the first call of Result skips it.
  client.Send(Request(1, "initialize",
                      R"({"rootUri":"file://)" + kFolder + R"(","capabilities":{}})"));
  // Counted up before each use, so the ids start at 11 and stay clear of 1 for initialize and 2
  // for shutdown.
  int id = 10;
  size_t explained = 0;
  // Per procedure "module.name": its outgoing calls, "callee@line" each,
  // and the callers of its incoming calls, "caller@line".
  std::map<std::string, std::vector<std::string>> outgoing, incoming;
  for (const auto& [file, module] : module_of_file) {
    // The outer brace is left open on purpose: a request either closes it at once or adds a
    // position first.
    const std::string document = R"({"textDocument":{"uri":"file://)" + kFolder + "/" + file + R"("})";
    client.Send(Request(++id, "textDocument/documentSymbol", document + "}"));
    const JsonValue symbols = Result(client, id);
    for (const JsonValue& symbol : symbols.Array()) {
      const std::string name = module + "." + symbol["name"].String();
      const JsonValue& start = symbol["selectionRange"]["start"];
      // One character past the start of the name, so that the position lies within it or at its
      // end.
      const std::string at = document + R"(,"position":{"line":)" +
                             std::to_string(static_cast<int>(start["line"].Number())) +
                             R"(,"character":)" +
                             std::to_string(static_cast<int>(start["character"].Number()) + 1) +
                             "}}";
      client.Send(Request(++id, "textDocument/hover", at));
      const JsonValue hover = Result(client, id);
      std::string summary;
      const Lists shown = HoverLists(hover["contents"]["value"].String(), summary);
      const auto expected = referenced.find(name);
      // A procedure without any reference has no entry on the command line's side, and its hover
      // must then show three empty lists.
      EXPECT_EQ(shown, expected == referenced.end() ? Lists{} : expected->second) << name;
      // The row's FanOut and InfoFlow are what the lists add up to.
      const std::string detail = symbol["detail"].String();
      // From "FanOut 0 · InfoFlow 1" this keeps "0 · InfoFlow 1", which is cut at the first space
      // below. InfoFlow may stand last; then no space is found and the rest is taken whole.
      const std::string fan_out = detail.substr(detail.find("FanOut ") + 7);
      const std::string info_flow = detail.substr(detail.find("InfoFlow ") + 9);
      // The space behind the number keeps a FanOut of 1 from matching 12; the " = " before
      // InfoFlow does the same at the other end.
      EXPECT_TRUE(summary.starts_with("FanOut = " + fan_out.substr(0, fan_out.find(' ')) + " "))
          << name << ": " << summary << " / " << detail;
      EXPECT_TRUE(summary.ends_with(" = " + info_flow.substr(0, info_flow.find(' ')) + "."))
          << name << ": " << summary << " / " << detail;
      ++explained;

      client.Send(Request(++id, "textDocument/prepareCallHierarchy", at));
      const JsonValue items = Result(client, id);
      ASSERT_TRUE(items.IsArray()) << name;
      // Only the data the server itself handed out is sent back; file and index are enough for it
      // to find the procedure again.
      const std::string item = R"({"item":{"data":{"file":")" +
                               items.Array()[0]["data"]["file"].String() + R"(","index":)" +
                               std::to_string(static_cast<int>(items.Array()[0]["data"]["index"].Number())) +
                               "}}}";
      for (const bool in : {false, true}) {
        client.Send(Request(++id, in ? "callHierarchy/incomingCalls" : "callHierarchy/outgoingCalls", item));
        const JsonValue calls = Result(client, id);
        for (const JsonValue& call : calls.Array()) {
          const JsonValue& other = call[in ? "from" : "to"];
          // One call entry stands for one other procedure and holds a range for each place it is
          // called from.
          for (const JsonValue& site : call["fromRanges"].Array()) {
            // The protocol counts lines from 0, the command line from 1.
            const std::string line = std::to_string(static_cast<int>(site["start"]["line"].Number()) + 1);
            if (in) {
              // Under the callee's name the caller is kept in full, with its module; the outgoing
              // side keeps just the lower-case name called. The comparison at the end brings the
              // two into one form.
              incoming[name].push_back(other["detail"].String() + "." + other["name"].String() + "@" + line);
            } else {
              outgoing[name].push_back(CalledName(other["name"].String()) + "@" + line);
            }
          }
        }
      }
      std::sort(outgoing[name].begin(), outgoing[name].end());
      EXPECT_EQ(outgoing[name], expected == referenced.end() ? std::vector<std::string>{}
                                                            : expected->second.calls)
          << name;
    }
  }
  // Guards against files or symbols that were silently left out, which the loop alone would not
  // notice.
  EXPECT_EQ(explained, procedures["rows"].Array().size());
  // A call is the callee's incoming one as much as the caller's outgoing one.
  std::multiset<std::string> calls_out, calls_in;
  for (const auto& [caller, calls] : outgoing) {
    for (const std::string& call : calls) calls_out.insert(caller + ">" + call);
  }
  for (const auto& [callee, calls] : incoming) {
    for (const std::string& call : calls) {
      // With callee "A.Wert(Get)" and entry "B.Rufer@10" this gives "B.Rufer>wert@10", the same
      // text that the outgoing entry "wert@10" of "B.Rufer" gives above.
      const size_t at = call.find('@');
      calls_in.insert(call.substr(0, at) + ">" + CalledName(callee.substr(callee.find('.') + 1)) +
                      call.substr(at));
    }
  }
  EXPECT_EQ(calls_in, calls_out);
  client.Send(Request(2, "shutdown", "null"));
  client.NextStartingWith(R"({"jsonrpc":"2.0","id":2,)");
  client.Send(R"({"jsonrpc":"2.0","method":"exit"})");
  // The standard error is read after this, when the server can write no more to it.
  EXPECT_EQ(client.Wait(), 0);
  EXPECT_EQ(client.Errors(), "");
}

}  // namespace
}  // namespace qorvex::testing
