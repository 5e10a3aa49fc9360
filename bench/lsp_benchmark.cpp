// `qorvex lsp` as an editor meets it, timed through its pipes:
//  - on a generated project of 200,000 lines, the time from didSave of an
//    edited module to its publishDiagnostics (the project measured again);
//  - the answer to textDocument/codeLens for a module of about 2,000 lines;
//  - the server's resident memory over 1,000 edits of one module, each
//    measured (a project of 20,000 lines, so that the edits take a minute).
// Usage: qorvex_lsp_benchmark [WORK_DIR]; prints medians and maxima.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bench/project_generator.h"
#include "tests/apps/qorvex/lsp/lsp_client.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using qorvex::testing::LspClient;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string Request(int id, const std::string& method, const std::string& params) {
  return R"({"jsonrpc":"2.0","id":)" + std::to_string(id) + R"(,"method":")" + method +
         R"(","params":)" + params + "}";
}

std::string Notification(const std::string& method, const std::string& params) {
  return R"({"jsonrpc":"2.0","method":")" + method + R"(","params":)" + params + "}";
}

// A procedure whose McCabe is above 10, or nothing, appended to a module.
std::string Complex(int n) {
  std::string text = "Public Function BenchComplex" + std::to_string(n) + "(ByVal x As Long) As Long\r\n";
  for (int k = 0; k < 12; ++k) text += "    If x = " + std::to_string(k) + " Then x = x + 1\r\n";
  return text + "    BenchComplex" + std::to_string(n) + " = x\r\nEnd Function\r\n";
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The module file whose number of lines is nearest to `lines`.
std::string ModuleNear(const std::string& folder, size_t lines) {
  std::string best;
  size_t best_distance = SIZE_MAX;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".bas") continue;
    const std::string text = Read(entry.path().string());
    const size_t count = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    const size_t distance = count > lines ? count - lines : lines - count;
    if (distance < best_distance) {
      best = entry.path().string();
      best_distance = distance;
    }
  }
  return best;
}

void Summary(const std::string& what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  std::printf("%-58s median %7.1f ms  max %7.1f ms  (%zu runs)\n", what.c_str(), ms[ms.size() / 2],
              ms.back(), ms.size());
}

// Starts the server on `folder` and waits until its first measurement has
// published (the limits make findings in every generated project).
void Start(LspClient& client, const std::string& folder) {
  client.Send(Request(1, "initialize",
                      R"({"rootUri":"file://)" + folder + R"(","capabilities":{}})"));
  client.NextStartingWith(R"({"jsonrpc":"2.0","id":1,)", 60);
  client.Send(Request(2, "textDocument/documentSymbol",
                      R"({"textDocument":{"uri":"file:///nowhere.bas"}})"));
  client.NextStartingWith(R"({"jsonrpc":"2.0","id":2,)", 60);
}

void SaveToPublish(const std::string& work) {
  const std::string folder = work + "/p200k";
  qorvex::bench::WriteProject({200000, 1, 0}, folder);
  Write(folder + "/.qorvex-limits", "McCabe = 10\n");
  const std::string module = ModuleNear(folder, 300);
  const std::string saved = Read(module);
  LspClient client(QORVEX_EXECUTABLE);
  Start(client, folder);
  const std::string uri = "file://" + module;
  std::vector<double> ms;
  for (int k = 0; k < 10; ++k) {
    // Each save adds or takes away a finding, so that it is published.
    Write(module, k % 2 == 0 ? saved + Complex(k) : saved);
    const Clock::time_point start = Clock::now();
    client.Send(Notification("textDocument/didSave", R"({"textDocument":{"uri":")" + uri + R"("}})"));
    const std::string published = client.NextStartingWith(
        R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics","params":{"uri":")" + uri, 60);
    if (published.empty()) std::printf("no diagnostics after save %d\n", k);
    ms.push_back(MillisecondsSince(start));
  }
  Write(module, saved);
  Summary("200,000 lines: didSave to publishDiagnostics", ms);

  const std::string lensed = ModuleNear(folder, 2000);
  const std::string text = Read(lensed);
  std::vector<double> lens_ms;
  for (int k = 0; k < 20; ++k) {
    const Clock::time_point start = Clock::now();
    client.Send(Request(100 + k, "textDocument/codeLens",
                        R"({"textDocument":{"uri":"file://)" + lensed + R"("}})"));
    client.NextStartingWith(R"({"jsonrpc":"2.0","id":)" + std::to_string(100 + k) + ",", 60);
    lens_ms.push_back(MillisecondsSince(start));
  }
  Summary("codeLens of a module of " +
              std::to_string(std::count(text.begin(), text.end(), '\n')) + " lines",
          lens_ms);
  client.Send(Request(3, "shutdown", "null"));
  client.NextStartingWith(R"({"jsonrpc":"2.0","id":3,)", 60);
  client.Send(Notification("exit", "{}"));
  client.Wait();
}

// The server's resident memory, from /proc, in kB.
long ServerResidentKb() {
  // The benchmark starts one server at a time: the newest child named qorvex.
  long kb = 0;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string status = Read(entry.path().string() + "/status");
    if (status.find("Name:\tqorvex\n") == std::string::npos) continue;
    if (status.find("PPid:\t" + std::to_string(getpid()) + "\n") == std::string::npos) continue;
    const size_t at = status.find("VmRSS:");
    if (at != std::string::npos) kb = std::stol(status.substr(at + 6));
  }
  return kb;
}

void MemoryOverEdits(const std::string& work) {
  const std::string folder = work + "/p20k";
  qorvex::bench::WriteProject({20000, 2, 0}, folder);
  Write(folder + "/.qorvex-limits", "McCabe = 10\n");
  const std::string module = ModuleNear(folder, 500);
  const std::string uri = "file://" + module;
  LspClient client(QORVEX_EXECUTABLE);
  Start(client, folder);
  std::string text;
  for (const char c : Read(module)) {
    if (c == '"' || c == '\\') text += '\\';
    if (c == '\r') text += "\\r";
    else if (c == '\n') text += "\\n";
    else text += c;
  }
  client.Send(Notification("textDocument/didOpen", R"({"textDocument":{"uri":")" + uri +
                                                       R"(","languageId":"vb","version":1,"text":")" +
                                                       text + R"("}})"));
  const Clock::time_point start = Clock::now();
  for (int k = 1; k <= 1000; ++k) {
    // A comment line added at the top of the code, alternately with a
    // decision, then saved: each edit is measured.
    const std::string line = k % 2 == 0 ? "' edit " + std::to_string(k) + "\\r\\n" : "";
    client.Send(Notification(
        "textDocument/didChange",
        R"({"textDocument":{"uri":")" + uri + R"(","version":)" + std::to_string(k + 1) +
            R"(},"contentChanges":[{"range":{"start":{"line":3,"character":0},"end":{"line":3,"character":0}},"text":")" +
            line + "' x\\r\\n" + R"("}]})"));
    client.Send(Notification("textDocument/didSave", R"({"textDocument":{"uri":")" + uri + R"("}})"));
    client.Send(Request(1000 + k, "textDocument/codeLens", R"({"textDocument":{"uri":")" + uri + R"("}})"));
    client.NextStartingWith(R"({"jsonrpc":"2.0","id":)" + std::to_string(1000 + k) + ",", 60);
    if (k == 1 || k == 10 || k == 100 || k == 250 || k == 500 || k == 750 || k == 1000) {
      std::printf("edit %4d: resident %7ld kB\n", k, ServerResidentKb());
    }
  }
  std::printf("1,000 edits of one module, each measured: %.1f s\n", MillisecondsSince(start) / 1000);
  client.Send(Request(3, "shutdown", "null"));
  client.NextStartingWith(R"({"jsonrpc":"2.0","id":3,)", 60);
  client.Send(Notification("exit", "{}"));
  client.Wait();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string work = argc > 1 ? argv[1] : (fs::temp_directory_path() / "qorvex-lsp-bench").string();
  fs::remove_all(work);
  fs::create_directories(work);
  SaveToPublish(fs::canonical(work).string());
  MemoryOverEdits(fs::canonical(work).string());
  return 0;
}
