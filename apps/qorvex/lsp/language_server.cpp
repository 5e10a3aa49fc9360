/*
 * Answers an editor's requests from the results of a whole-workspace measurement held in memory.
 * Incoming frames become requests or notifications; document changes update an overlay of open
 * texts and set a due time, and the work itself is done when Measure is called. Requests that need
 * results wait in a queue while a measurement is due, and frames that arrive during one are kept
 * and replayed in order afterwards. A measurement that was not cancelled replaces the results as a
 * whole and publishes the diagnostics that changed.
 */
#include "apps/qorvex/lsp/language_server.h"

#include <exception>
#include <iostream>

#include "report/cells/cell_values.h"
#include "report/text/json_text.h"
#include "apps/qorvex/lsp/file_uri.h"
#include "report/text/version.h"
#include "platform/files/file_system.h"
#include "source/utf.h"

namespace qorvex::lsp {
namespace {

using cli::JsonNode;

// The command the server carries out itself.
constexpr char kAnalyseCommand[] = "qorvex.analyse";

// Passes null through, so lookups can be nested and only the last result needs a test, as for the
// refreshSupport capability in Initialize.
const JsonNode* Member(const JsonNode* node, std::string_view name) {
  return node == nullptr ? nullptr : node->Member(name);
}

// A missing member and one of another type both give none, so callers treat them alike.
std::optional<std::string> Text(const JsonNode* node) {
  if (node == nullptr || node->kind != JsonNode::Kind::kString) return std::nullopt;
  return node->text;
}

std::string Quoted(std::u16string_view text) { return cli::JsonString(std::u16string(text)); }

// The requests answered from the results of the last measurement.
bool NeedsResults(const std::string& method) {
  return method == "textDocument/codeLens" || method == "textDocument/hover" ||
         method == "textDocument/documentSymbol" ||
         method == "textDocument/prepareCallHierarchy" || method == "callHierarchy/incomingCalls" ||
         method == "callHierarchy/outgoingCalls";
}

// The answer to one of those for a file outside every project.
std::string EmptyResult(const std::string& method) {
  // The two that ask about one position answer null when nothing is there; the others answer with
  // lists.
  return method == "textDocument/hover" || method == "textDocument/prepareCallHierarchy" ? "null"
                                                                                          : "[]";
}

// Receive stops a running measurement when one of these arrives. "exit" is among them so that
// leaving doesn't wait for the measurement to finish.
bool ChangesDocuments(const std::string& method) {
  return method == "textDocument/didOpen" || method == "textDocument/didChange" ||
         method == "textDocument/didSave" || method == "textDocument/didClose" ||
         method == "workspace/didChangeWatchedFiles" ||
         method == "workspace/didChangeConfiguration" || method == "exit";
}

// Markdown's special characters escaped, for names in a table cell.
std::string MarkdownText(std::u16string_view text) {
  std::string out;
  // Going byte by byte is sound in UTF-8, as no byte of a multibyte character equals one of these
  // ASCII characters. Wert_Neu becomes Wert\_Neu.
  for (const char c : ToUtf8(text)) {
    if (c == '\\' || c == '|' || c == '*' || c == '_' || c == '`' || c == '[' || c == ']' ||
        c == '<' || c == '>' || c == '#') {
      out += '\\';
    }
    out += c;
  }
  return out;
}

std::string FlowLines(const std::vector<FlowEntry>& entries) {
  // The headings in Hover appear even for empty lists, so the text below them says that there is
  // nothing.
  if (entries.empty()) return "(keine)\n";
  std::string out;
  for (const FlowEntry& e : entries) {
    out += "- `" + ToUtf8(e.name) + "` Zeile " + std::to_string(e.line) + ", " + ToUtf8(e.kind);
    if (!e.module.empty()) out += ", " + ToUtf8(e.module);
    out += "\n";
  }
  return out;
}

// "Wert(Get)" is a property procedure.
int SymbolKind(const ProcedureResult& procedure) {
  // In the protocol's symbol kinds 7 is a property and 12 a function.
  return procedure.name.ends_with(u")") ? 7 : 12;
}

}  // namespace

LanguageServer::LanguageServer(std::function<void(const std::string& body)> send)
    : send_(std::move(send)) {}

// Goes to standard error, apart from the messages handed to send_.
void LanguageServer::Log(const std::string& text) { std::cerr << "qorvex lsp: " << text << "\n"; }

void LanguageServer::Receive(const Frame& frame) {
  if (measuring_) {
    // Read now, handled after the measurement; a change makes it stale.
    arrived_.push_back(frame);
    // Only the method matters here; the frame is read again when it is replayed. A frame with a
    // problem can't make the measurement stale, so it just waits its turn.
    if (frame.problem.empty()) {
      ReadOutcome peek = ReadMessage(frame.body);
      if (peek.message && ChangesDocuments(peek.message->method)) cancel_wanted_ = true;
    }
    return;
  }
  if (!frame.problem.empty()) {
    // Without a readable header there is no id to answer under, hence null.
    Send(ErrorJson("null", kParseError, frame.problem));
    return;
  }
  ReadOutcome read = ReadMessage(frame.body);
  if (!read.message) {
    Send(ErrorJson(read.id, read.error, read.problem));
    return;
  }
  try {
    Handle(std::move(*read.message));
  } catch (const std::exception& e) {
    // Whatever a message holds, the server goes on.
    Log(std::string("internal error: ") + e.what());
    if (read.message->kind == Message::Kind::kRequest) {
      Send(ErrorJson(read.message->id, kInternalError, e.what()));
    }
  }
}

void LanguageServer::Handle(Message message) {
  switch (message.kind) {
    case Message::Kind::kResponse:
      return;  // to our own requests, which need no answer read
    case Message::Kind::kNotification:
      return HandleNotification(message);
    case Message::Kind::kRequest:
      return HandleRequest(message);
  }
}

void LanguageServer::HandleRequest(const Message& message) {
  const std::string& method = message.method;
  // Tested first, so after a shutdown even "initialize" is refused.
  if (shutdown_) {
    Send(ErrorJson(message.id, kInvalidRequest, "the server is shut down"));
    return;
  }
  if (method == "initialize") {
    if (initialized_) {
      Send(ErrorJson(message.id, kInvalidRequest, "initialize was sent twice"));
      return;
    }
    return Initialize(message);
  }
  if (!initialized_) {
    Send(ErrorJson(message.id, kServerNotInitialized, "initialize comes first"));
    return;
  }
  if (method == "shutdown") {
    shutdown_ = true;
    Send(ResultJson(message.id, "null"));
    return;
  }
  if (NeedsResults(method)) return Answer(message);
  if (method == "workspace/executeCommand") {
    // "Qorvex: Analyse": measured again from the files and documents now.
    const std::optional<std::string> command = Text(message.params.Member("command"));
    // A missing command is an empty optional, which also differs from the name, and the text then
    // reads "no command given".
    if (command != kAnalyseCommand) {
      Send(ErrorJson(message.id, kInvalidParams, "no command " + command.value_or("given")));
      return;
    }
    // The answer below doesn't wait for the measurement. Requests for results that follow do,
    // since due_ is now set if there is a folder.
    ScheduleMeasurement(Clock::duration::zero());
    Send(ResultJson(message.id, "null"));
    return;
  }
  Send(ErrorJson(message.id, kMethodNotFound, "no method " + method));
}

void LanguageServer::HandleNotification(const Message& message) {
  const std::string& method = message.method;
  // Handled before the state is tested, so it ends the server at any stage. The status is 0 only
  // if a shutdown request came before.
  if (method == "exit") {
    exit_status_ = shutdown_ ? 0 : 1;
    return;
  }
  if (!initialized_ || shutdown_) return;
  const JsonNode& params = message.params;
  if (method == "$/cancelRequest") {
    const JsonNode* id = params.Member("id");
    if (id == nullptr) return;
    // Brought into the form of Message::id, a string with its quotes and a number as written, so
    // that the comparison below can match.
    const std::string text = id->kind == JsonNode::Kind::kString ? JsonText(id->text) : id->text;
    // Only a request still in the queue can be cancelled. An id not found there is ignored, as a
    // notification gets no answer.
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
      if (it->id == text) {
        Send(ErrorJson(it->id, kRequestCancelled, "cancelled"));
        waiting_.erase(it);
        return;
      }
    }
    return;
  }
  if (method == "workspace/didChangeConfiguration") {
    if (const JsonNode* settings = params.Member("settings")) ReadSettings(*settings);
    return ScheduleMeasurement(Clock::duration::zero());
  }
  if (method == "workspace/didChangeWatchedFiles") {
    return ScheduleMeasurement(Clock::duration::zero());
  }
  const JsonNode* document = params.Member("textDocument");
  const std::optional<std::string> uri = Text(Member(document, "uri"));
  const std::optional<std::string> file = uri ? PathOfFileUri(*uri) : std::nullopt;
  if (!file) return;
  // documents_ and overlay_ are keyed by this form, and FileOf looks up the results with it, so a
  // path from any new source has to pass through here too.
  const std::string path = files::CanonicalPath(*file);
  if (method == "textDocument/didOpen") {
    const std::optional<std::string> text = Text(Member(document, "text"));
    if (!text) return;
    // The text is held twice: as UTF-16 in documents_, where edits are applied, and as UTF-8 in
    // overlay_, which is given to the measurement. Both must change together.
    documents_[path] = FromUtf8(*text);
    overlay_[path] = *text;
    return ScheduleMeasurement(Clock::duration::zero());
  }
  if (method == "textDocument/didChange") {
    const auto open = documents_.find(path);
    const JsonNode* changes = params.Member("contentChanges");
    // An edit needs a text to start from, so changes to a document that isn't open are ignored.
    if (open == documents_.end() || changes == nullptr) return;
    // The edits are applied in the order given, each to the text the one before it left. In
    // another order their ranges would point to the wrong places.
    for (const JsonNode& change : changes->items) {
      const std::optional<std::string> text = Text(change.Member("text"));
      if (!text) continue;
      ApplyChange(open->second, RangeOf(change.Member("range")), FromUtf8(*text));
    }
    overlay_[path] = ToUtf8(open->second);
    // The delay lets a burst of typing end in one measurement instead of one for each key.
    return ScheduleMeasurement(kDebounce);
  }
  if (method == "textDocument/didSave") {
    if (const std::optional<std::string> text = Text(params.Member("text"))) {
      // For a document that isn't open the text is ignored; it would otherwise stay in the overlay
      // with no didClose to remove it.
      if (documents_.count(path) != 0) {
        documents_[path] = FromUtf8(*text);
        overlay_[path] = *text;
      }
    }
    return ScheduleMeasurement(Clock::duration::zero());
  }
  if (method == "textDocument/didClose") {
    documents_.erase(path);
    overlay_.erase(path);
    return ScheduleMeasurement(Clock::duration::zero());
  }
}

void LanguageServer::Initialize(const Message& message) {
  const JsonNode& params = message.params;
  if (const JsonNode* folders = params.Member("workspaceFolders")) {
    for (const JsonNode& folder : folders->items) {
      const std::optional<std::string> uri = Text(folder.Member("uri"));
      if (const std::optional<std::string> path = uri ? PathOfFileUri(*uri) : std::nullopt) {
        folders_.push_back(files::CanonicalPath(*path));
      }
    }
  }
  // The older single root is used when no folder gave a path. rootPath, a plain path, is read only
  // if rootUri is no string; a rootUri that is no "file:" URI leaves the list empty.
  if (folders_.empty()) {
    std::optional<std::string> root;
    if (const std::optional<std::string> uri = Text(params.Member("rootUri"))) {
      root = PathOfFileUri(*uri);
    } else {
      root = Text(params.Member("rootPath"));
    }
    if (root) folders_.push_back(files::CanonicalPath(*root));
  }
  if (const JsonNode* options = params.Member("initializationOptions")) ReadSettings(*options);
  const JsonNode* refresh =
      Member(Member(Member(params.Member("capabilities"), "workspace"), "codeLens"),
             "refreshSupport");
  code_lens_refresh_ = refresh != nullptr && refresh->boolean;
  initialized_ = true;
  // The 2 for "change" asks for incremental edits, which didChange applies to documents_. The
  // answer goes out before the first measurement is scheduled, so the editor doesn't wait for it.
  Send(ResultJson(message.id,
                  "{\"capabilities\":{\"textDocumentSync\":{\"openClose\":true,\"change\":2,"
                  "\"save\":{\"includeText\":false}},\"hoverProvider\":true,"
                  "\"codeLensProvider\":{\"resolveProvider\":false},"
                  "\"documentSymbolProvider\":true,\"callHierarchyProvider\":true,"
                  "\"executeCommandProvider\":{\"commands\":[\"" +
                      std::string(kAnalyseCommand) + "\"]}},"
                  "\"serverInfo\":{\"name\":\"qorvex\",\"version\":\"" +
                      std::string(cli::kVersion) + "\"}}"));
  if (folders_.empty()) {
    Log("no workspace folder: nothing to measure");
    return;
  }
  ScheduleMeasurement(Clock::duration::zero());
}

void LanguageServer::ReadSettings(const JsonNode& given) {
  // The settings may be wrapped in a "qorvex" member or given bare; both forms are read alike.
  const JsonNode* settings = given.Member("qorvex") != nullptr ? given.Member("qorvex") : &given;
  // Anything but an object leaves the current settings as they are.
  if (settings->kind != JsonNode::Kind::kObject) return;
  settings_.project = Text(settings->Member("project")).value_or("");
  settings_.encoding = Text(settings->Member("encoding")).value_or("");
  if (settings_.encoding.empty()) settings_.encoding = "WINDOWS-1252";
  settings_.baseline = Text(settings->Member("baseline")).value_or("");
  // Settings not given are the defaults again, as a client sends them all.
  lens_columns_ = {u"McCabe", u"LOC", u"FanIn", u"FanOut", u"InfoFlow"};
  if (const JsonNode* columns = settings->Member("lensColumns")) {
    std::vector<std::u16string> chosen;
    for (const JsonNode& column : columns->items) {
      if (column.kind == JsonNode::Kind::kString) chosen.push_back(FromUtf8(column.text));
    }
    // An empty list, or one without strings, keeps the default columns.
    if (!chosen.empty()) lens_columns_ = std::move(chosen);
  }
}

void LanguageServer::ScheduleMeasurement(Clock::duration delay) {
  // Without folders due_ must stay empty: requests would otherwise queue for a measurement, while
  // now they are answered at once with empty results.
  if (folders_.empty()) return;
  const Clock::time_point at = Clock::now() + delay;
  // A later change moves a debounced measurement on; an immediate one stays.
  if (!due_ || delay == Clock::duration::zero() || at > *due_) {
    // An immediate request can only bring the time forward: with a measurement due in 300 ms it
    // becomes due now, and one already overdue keeps its earlier time.
    due_ = delay == Clock::duration::zero() && due_ ? std::min(*due_, at) : at;
  }
}

void LanguageServer::Measure(const std::function<void()>& poll) {
  due_.reset();
  // While this is set Receive only queues frames, so the documents, overlay and settings don't
  // change under the measurement.
  measuring_ = true;
  cancel_wanted_ = false;
  Clock::time_point last_poll = Clock::now();
  // Input is polled at most every 5 ms, however often the measurement asks. The flag is raised in
  // Receive, so poll has to pass waiting frames there for a change to cancel anything.
  const std::function<bool()> cancel = [&] {
    if (Clock::now() - last_poll >= std::chrono::milliseconds(5)) {
      last_poll = Clock::now();
      poll();
    }
    return cancel_wanted_;
  };
  Measurement measurement = MeasureWorkspace(folders_, settings_, overlay_, cancel);
  measuring_ = false;
  // A cancelled measurement leaves the former results and the published diagnostics in place.
  if (!measurement.cancelled) {
    results_ = std::move(measurement.results);
    Publish();
    // The same problems are shown once, not after every measurement. The list is stored even when
    // empty, so a problem that went away and came back is shown again.
    if (measurement.problems != problems_shown_ && !measurement.problems.empty()) {
      std::string text;
      for (const std::string& p : measurement.problems) text += (text.empty() ? "" : "\n") + p;
      Send(NotificationJson("window/showMessage",
                            "{\"type\":1,\"message\":" + JsonText(text) + "}"));
    }
    problems_shown_ = std::move(measurement.problems);
  } else if (!due_) {
    // Cancelled by a change: it is measured once the frames are handled.
    due_ = Clock::now();
  }
  // measuring_ is false again, so Receive now handles these frames in the order they came. An exit
  // among them ends the loop, and what followed it is dropped.
  while (!arrived_.empty() && !exit_status_) {
    const Frame frame = std::move(arrived_.front());
    arrived_.pop_front();
    Receive(frame);
  }
  arrived_.clear();
  // If a replayed change made a new measurement due, the queued requests wait for that one, so
  // they aren't answered from results already out of date.
  if (due_ || !results_) return;
  while (!waiting_.empty()) {
    const Message message = std::move(waiting_.front());
    waiting_.pop_front();
    Send(ResultJson(message.id, ResultFor(message)));
  }
}

void LanguageServer::InputEnded() {
  // A status set by "exit" stays. Input that ends without it counts as success only after a
  // shutdown request.
  if (!exit_status_) exit_status_ = shutdown_ ? 0 : 1;
}

void LanguageServer::Answer(const Message& message) {
  // A request also waits when others are waiting already, so it can't overtake them.
  if (due_ || measuring_ || !waiting_.empty()) {
    waiting_.push_back(message);
    return;
  }
  Send(ResultJson(message.id, ResultFor(message)));
}

std::string LanguageServer::ResultFor(const Message& message) {
  const std::string& method = message.method;
  // The functions called below rely on this test and use results_ without one of their own.
  if (!results_) return EmptyResult(method);
  if (method == "textDocument/codeLens") return CodeLenses(message.params);
  if (method == "textDocument/hover") return Hover(message.params);
  if (method == "textDocument/documentSymbol") return DocumentSymbols(message.params);
  if (method == "textDocument/prepareCallHierarchy") return PrepareCallHierarchy(message.params);
  // NeedsResults lets six methods through and four are handled above, so this is one of the two
  // call directions.
  return Calls(message.params, method == "callHierarchy/incomingCalls");
}

void LanguageServer::Publish() {
  std::map<std::string, std::string> now;
  for (const auto& [path, file] : results_->files) {
    std::string list;
    for (const DiagnosticResult& d : file.diagnostics) {
      if (!list.empty()) list += ',';
      list += "{\"range\":";
      list += RangeJson(d.range) + ",\"severity\":2,\"code\":" + JsonText(d.rule) +
              ",\"source\":\"qorvex\",\"message\":" + JsonText(d.message) + "}";
    }
    // Only files with findings are entered; the next loop adds those whose findings are gone.
    if (!list.empty()) now[FileUriOf(path)] = "[" + list + "]";
  }
  for (const auto& [uri, list] : published_) {
    // An editor keeps a file's diagnostics until it gets a new list, so a file that had some and
    // now has none, or is no longer measured, needs an explicit empty one.
    if (now.count(uri) == 0) now[uri] = "[]";
  }
  for (const auto& [uri, list] : now) {
    const auto before = published_.find(uri);
    // An unchanged list isn't sent again; lists are compared as json text.
    if (before != published_.end() && before->second == list) continue;
    Send(NotificationJson("textDocument/publishDiagnostics",
                          "{\"uri\":" + JsonText(uri) + ",\"diagnostics\":" + list + "}"));
  }
  published_.clear();
  for (auto& [uri, list] : now) {
    // Empty lists aren't remembered. A file whose findings vanish gets "[]" once, and the next
    // measurement no longer mentions it.
    if (list != "[]") published_[uri] = std::move(list);
  }
  if (code_lens_refresh_) {
    // The id carries its own quotes because RequestJson pastes it in as json. Handle ignores the
    // editor's reply.
    Send(RequestJson("\"qorvex-" + std::to_string(next_request_++) + "\"",
                     "workspace/codeLens/refresh", "null"));
  }
}

const FileResult* LanguageServer::FileOf(const JsonNode& params, std::string* path) const {
  const std::optional<std::string> uri = Text(Member(params.Member("textDocument"), "uri"));
  const std::optional<std::string> file = uri ? PathOfFileUri(*uri) : std::nullopt;
  if (!file || !results_) return nullptr;
  const std::string canonical = files::CanonicalPath(*file);
  const auto found = results_->files.find(canonical);
  if (found == results_->files.end()) return nullptr;
  if (path != nullptr) *path = canonical;
  // Points into results_, so it holds only until the next measurement replaces them.
  return &found->second;
}

std::optional<ProcedureId> LanguageServer::ProcedureAt(const JsonNode& params) const {
  std::string path;
  const FileResult* file = FileOf(params, &path);
  const std::optional<Position> at = PositionOf(params.Member("position"));
  if (file == nullptr || !at) return std::nullopt;
  for (size_t k = 0; k < file->procedures.size(); ++k) {
    // The first procedure whose range contains the position wins. Its index in the list is the id
    // that Hover and the call hierarchy look it up by.
    if (Contains(file->procedures[k].range, *at)) return ProcedureId{path, k};
  }
  return std::nullopt;
}

std::string LanguageServer::LensText(const FileResult& file,
                                     const ProcedureResult& procedure) const {
  std::string text;
  for (const std::u16string& column : lens_columns_) {
    // Titles and cells are matched by index, so both lengths bound the search. A column with no
    // such title, or with an empty cell, is left out of the text.
    for (size_t c = 0; c < results_->titles.size() && c < procedure.cells.size(); ++c) {
      if (results_->titles[c] != column || procedure.cells[c].empty()) continue;
      text += (text.empty() ? "" : " \u00b7 ") + ToUtf8(column) + " " + ToUtf8(procedure.cells[c]);
      const auto limit = file.limits.find(column);
      const std::optional<int64_t> value = cli::LeadingNumber(procedure.cells[c]);
      // The limit itself is still allowed: with a limit of 10, a McCabe of 10 shows as "McCabe 10"
      // and one of 12 as "McCabe 12 (> 10)".
      if (limit != file.limits.end() && value && *value > limit->second) {
        text += " (> " + std::to_string(limit->second) + ")";
      }
      break;
    }
  }
  return text;
}

std::string LanguageServer::CodeLenses(const JsonNode& params) {
  std::string path;
  const FileResult* file = FileOf(params, &path);
  if (file == nullptr) return "[]";
  const std::string uri = JsonText(FileUriOf(path));
  std::string out;
  for (const ProcedureResult& procedure : file->procedures) {
    const std::string title = JsonText(LensText(*file, procedure));
    // "qorvex.explain" isn't among the commands offered in Initialize, so the editor has to carry
    // it out; it gets the file's URI and the procedure's start.
    out += (out.empty() ? "" : ",") + std::string("{\"range\":") + RangeJson(procedure.range) +
           ",\"command\":{\"title\":" + title + ",\"command\":\"qorvex.explain\",\"arguments\":[" +
           uri + "," + PositionJson(procedure.range.start) + "]}}";
  }
  return "[" + out + "]";
}

std::string LanguageServer::Hover(const JsonNode& params) {
  const std::optional<ProcedureId> id = ProcedureAt(params);
  if (!id) return "null";
  // The id was just taken from results_, so neither lookup can miss.
  const FileResult& file = results_->files.at(id->file);
  const ProcedureResult& p = file.procedures[id->index];
  std::string md = "**" + MarkdownText(p.module) + "." + MarkdownText(p.name) + "**, Projekt " +
                   MarkdownText(file.project);
  if (!file.also_in.empty()) {
    md += " (auch in";
    for (size_t k = 0; k < file.also_in.size(); ++k) {
      md += (k == 0 ? " " : ", ") + MarkdownText(file.also_in[k]);
    }
    md += ")";
  }
  md += "\n\n|";
  for (const std::u16string& title : results_->titles) md += " " + MarkdownText(title) + " |";
  md += "\n|";
  // A Markdown table needs one delimiter per title. The first two columns are aligned left, the
  // rest right.
  for (size_t c = 0; c < results_->titles.size(); ++c) md += c < 2 ? " --- |" : " ---: |";
  md += "\n|";
  for (const std::u16string& cell : p.cells) md += " " + MarkdownText(cell) + " |";
  // Counted from the lists shown below, so the formula agrees with them: 3 names read and 2
  // written give an InfoFlow of 3 × 2 = 6.
  const size_t data_in = p.reads.size(), data_out = p.writes.size();
  md += "\n\n**Aufrufe: " + std::to_string(p.calls.size()) + " (FanOut)**\n\n" +
        FlowLines(p.calls) + "\n**Gelesen: " + std::to_string(data_in) +
        " Namen (DataIn)**\n\n" + FlowLines(p.reads) + "\n**Geschrieben: " +
        std::to_string(data_out) +
        " Namen (DataOut; ein geschriebener Parameter ist ByRef)**\n\n" + FlowLines(p.writes) +
        "\nFanOut = " + std::to_string(p.calls.size()) +
        " Aufrufe. InfoFlow = DataIn \u00d7 DataOut = " + std::to_string(data_in) + " \u00d7 " +
        std::to_string(data_out) + " = " + std::to_string(data_in * data_out) + ".";
  return "{\"contents\":{\"kind\":\"markdown\",\"value\":" + JsonText(md) +
         "},\"range\":" + RangeJson(p.range) + "}";
}

std::string LanguageServer::DocumentSymbols(const JsonNode& params) {
  const FileResult* file = FileOf(params);
  if (file == nullptr) return "[]";
  std::string out;
  for (const ProcedureResult& p : file->procedures) {
    // Used for both ranges, as the protocol wants the selection range to lie within the full one.
    const std::string range = RangeJson(p.range);
    out += (out.empty() ? "" : ",") + std::string("{\"name\":") + Quoted(p.name) +
           ",\"detail\":" + JsonText(LensText(*file, p)) +
           ",\"kind\":" + std::to_string(SymbolKind(p)) + ",\"range\":" + range +
           ",\"selectionRange\":" + range + "}";
  }
  return "[" + out + "]";
}

std::string LanguageServer::CallHierarchyItem(const ProcedureId& id) const {
  // The id must name a procedure of the current results, as the pointer isn't tested here.
  // PrepareCallHierarchy takes it from ProcedureAt, Calls from a link in the results.
  const ProcedureResult& p = *results_->Procedure(id);
  const std::string range = RangeJson(p.range);
  return "{\"name\":" + Quoted(p.name) + ",\"kind\":" + std::to_string(SymbolKind(p)) +
         ",\"detail\":" + Quoted(p.module) + ",\"uri\":" + JsonText(FileUriOf(id.file)) +
         ",\"range\":" + range + ",\"selectionRange\":" + range +
         ",\"data\":{\"file\":" + JsonText(id.file) + ",\"index\":" + std::to_string(id.index) +
         "}}";
}

std::string LanguageServer::PrepareCallHierarchy(const JsonNode& params) {
  const std::optional<ProcedureId> id = ProcedureAt(params);
  if (!id) return "null";
  return "[" + CallHierarchyItem(*id) + "]";
}

std::string LanguageServer::Calls(const JsonNode& params, bool incoming) {
  const JsonNode* data = Member(params.Member("item"), "data");
  const std::optional<std::string> file = Text(Member(data, "file"));
  const JsonNode* index = Member(data, "index");
  // These values come from the editor, so a missing, fractional or negative index gives an empty
  // list; the sign is tested before the cast to size_t, which would turn -1 into a huge index.
  if (!file || index == nullptr || !index->integer || *index->integer < 0) return "[]";
  const ProcedureId id{*file, static_cast<size_t>(*index->integer)};
  const ProcedureResult* p = results_->Procedure(id);
  // The file or index may name nothing in the current results.
  if (p == nullptr) return "[]";
  std::string out;
  // Both directions share this loop and differ only in the list walked and the name of the member.
  // One link holds all call sites between two procedures, so a procedure called three times is one
  // entry with three ranges.
  for (const CallLink& link : incoming ? p->incoming : p->outgoing) {
    std::string ranges;
    for (const Range& site : link.sites) ranges += (ranges.empty() ? "" : ",") + RangeJson(site);
    out += (out.empty() ? "" : ",") + std::string(incoming ? "{\"from\":" : "{\"to\":") +
           CallHierarchyItem(link.other) + ",\"fromRanges\":[" + ranges + "]}";
  }
  return "[" + out + "]";
}

}  // namespace qorvex::lsp
