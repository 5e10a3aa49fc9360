// The language server: the protocol's life cycle, the open documents, the
// measurements they cause and the answers drawn from the last one. It knows
// no streams: the frames it is given come from the client, and what it has
// to say goes to `send` as message bodies.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "apps/qorvex/lsp/frame_reader.h"
#include "apps/qorvex/lsp/json_rpc.h"
#include "apps/qorvex/lsp/workspace_measurement.h"

namespace qorvex::lsp {

class LanguageServer {
 public:
  using Clock = std::chrono::steady_clock;
  // How long after the last change the project is measured again.
  static constexpr std::chrono::milliseconds kDebounce{300};

  explicit LanguageServer(std::function<void(const std::string& body)> send);

  // A frame from the client. During a measurement the frame waits for its
  // end, and a change of a document cancels it.
  void Receive(const Frame& frame);
  // When the next measurement is due; none while none is.
  std::optional<Clock::time_point> MeasurementDue() const { return due_; }
  // Measures the workspace. `poll` is called now and then during it to read
  // what the client sent meanwhile (through Receive).
  void Measure(const std::function<void()>& poll);

  // After "exit": the process ends with this status (0 after "shutdown").
  std::optional<int> ExitStatus() const { return exit_status_; }
  // The client's input ended: as "exit" without a shutdown, unless one came.
  void InputEnded();

 private:
  void Handle(Message message);
  void HandleRequest(const Message& message);
  void HandleNotification(const Message& message);
  // Answers a request about the results, or keeps it until they are current.
  void Answer(const Message& message);
  std::string ResultFor(const Message& message);

  void Initialize(const Message& message);
  void ReadSettings(const cli::JsonNode& settings);
  void ScheduleMeasurement(Clock::duration delay);
  void Publish();

  std::string CodeLenses(const cli::JsonNode& params);
  std::string Hover(const cli::JsonNode& params);
  std::string DocumentSymbols(const cli::JsonNode& params);
  std::string PrepareCallHierarchy(const cli::JsonNode& params);
  std::string Calls(const cli::JsonNode& params, bool incoming);

  // The file a request's textDocument names, and its results; none for a
  // file outside every project.
  const FileResult* FileOf(const cli::JsonNode& params, std::string* path = nullptr) const;
  // The procedure whose name's range holds the request's position.
  std::optional<ProcedureId> ProcedureAt(const cli::JsonNode& params) const;
  std::string LensText(const FileResult& file, const ProcedureResult& procedure) const;
  std::string CallHierarchyItem(const ProcedureId& id) const;

  void Send(const std::string& body) { send_(body); }
  void Log(const std::string& text);

  std::function<void(const std::string&)> send_;
  bool initialized_ = false;
  bool shutdown_ = false;
  std::optional<int> exit_status_;
  bool code_lens_refresh_ = false;  // the client takes workspace/codeLens/refresh
  int64_t next_request_ = 1;

  std::vector<std::string> folders_;
  WorkspaceSettings settings_;
  std::vector<std::u16string> lens_columns_{u"McCabe", u"LOC", u"FanIn", u"FanOut", u"InfoFlow"};
  std::map<std::string, std::u16string> documents_;  // open documents by path
  std::map<std::string, std::string> overlay_;      // their texts in UTF-8

  bool measuring_ = false;
  bool cancel_wanted_ = false;
  std::deque<Frame> arrived_;  // during a measurement
  std::optional<Clock::time_point> due_;
  std::optional<WorkspaceResults> results_;
  std::deque<Message> waiting_;  // requests kept until the results are current
  std::map<std::string, std::string> published_;  // diagnostics by URI
  std::vector<std::string> problems_shown_;
};

}  // namespace qorvex::lsp
